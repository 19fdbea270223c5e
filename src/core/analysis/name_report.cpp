#include "analysis/name_report.h"

#include <array>
#include <vector>

#include "analysis/page_templates.h"
#include "numerology/five_grids.h"
#include "numerology/verdicts.h"
#include "refdata/reference_store.h"
#include "refdata/schema.h"
#include "text/characters.h"
#include "text/gbk_literal.h"
#include "text/html_escape.h"

namespace lumivo {
namespace {

// One character position of the name, as the report reads it from ND_CNWord.
struct Position {
    bool present = false;  // the name part has a character here
    std::string text, traditional, pinyin, element;
    int32_t simplifiedStrokes = 0, traditionalStrokes = 0;
};

Position lookUp(ReferenceStore& store, const std::vector<std::string>& chars, size_t index) {
    Position p;
    if (index >= chars.size()) return p;
    p.present = true;
    p.text = chars[index];
    const SqlValue key[] = {p.text};
    StatementHandle st = store.query("select * from ND_CNWord where 汉字=?"_gbk, key);
    // A row counts only with an element and a simplified stroke count.
    std::string element = store.columnText(st, cnword::kElement);
    int32_t simplified = store.columnInt(st, cnword::kSimplifiedStrokes);
    if (!element.empty() && simplified != 0) {
        p.simplifiedStrokes = simplified;
        p.traditionalStrokes = store.columnInt(st, cnword::kTraditionalStrokes);
        p.element = element;
        p.pinyin = store.columnText(st, cnword::kPinyin2);
        p.traditional = store.columnText(st, cnword::kTraditional);
    }
    store.finalize(st);
    return p;
}

struct GridTexts {
    std::string verdict, summary, explanation, hints;
};

GridTexts numberTexts(ReferenceStore& store, int32_t n) {
    const SqlValue key[] = {int64_t{n}};
    StatementHandle st = store.query("select * from ND_八一灵动数 where Id=?"_gbk, key);
    auto col = [&](int i) { return store.columnText(st, i); };
    GridTexts t;
    t.verdict = col(1);
    t.summary = col(2) + "(" + col(4) + ")";
    // The labels 健康 and 含义 show each other's column: the page has always read them this way.
    t.explanation = col(3) + "<BR>基业:"_gbk + col(5) + "<BR>家庭:"_gbk + col(6) + "<BR>健康:"_gbk + col(8) +
                    "<BR>含义:"_gbk + col(7);
    t.hints = col(9);
    fillPlaceholder(t.hints, "|", "<BR>");
    store.finalize(st);
    return t;
}

std::string number(const Position& p, int32_t value) { return p.present ? std::to_string(value) : std::string(); }

}  // namespace

const std::string& scoreComment(float total) {
    static const std::array<const std::string*, 5> comments = {
        &"你的名字取得非常棒，如果与命理搭配得当，成功与惊喜将会伴随你的一生。但千万注意不要失去上进心。"_gbk,
        &"你的名字取得不错，如果与命理搭配得当，相信它会助你一生顺利的，祝你好运！"_gbk,
        &"你的名字可能不太理想，要想赢得成功，必须比别人付出更多的艰辛和汗水。如果有条件，改个名字也未尝不可。"_gbk,
        &"你的名字不太好，如果可能的话，不妨尝试改变一下，也许会有事半功倍之效。"_gbk,
        &"你的名字很不好！强烈建议你换个名字试试，也许人生会因此而改变的。"_gbk,
    };
    constexpr double kTolerance = 0.0000001;
    const double t = total;
    if (t >= 90 - kTolerance) return *comments[0];
    if (t >= 80 - kTolerance) return *comments[1];
    if (t >= 70 - kTolerance) return *comments[2];
    if (t >= 60 - kTolerance) return *comments[3];
    return *comments[4];
}

NameReport buildNameReport(ReferenceStore& store, std::string_view familyName, std::string_view givenName) {
    const std::vector<std::string> family = splitCharacters(familyName);
    const std::vector<std::string> given = splitCharacters(givenName);
    Position f1 = lookUp(store, family, 0);
    Position f2 = family.size() > 1 ? lookUp(store, family, 1) : Position{};
    Position g1 = lookUp(store, given, 0);
    Position g2 = given.size() > 1 ? lookUp(store, given, 1) : Position{};
    // The surname 于 alone is counted by its simplified strokes.
    if (family.size() == 1 && f1.text == "于"_gbk && f1.simplifiedStrokes != 0) f1.traditionalStrokes = f1.simplifiedStrokes;

    NameReport report;
    NameScore& s = report.score;
    s.grids = computeFiveGrids({f1.traditionalStrokes, f2.traditionalStrokes, family.size()},
                               {g1.traditionalStrokes, g2.traditionalStrokes, given.size()});
    const std::array<int32_t, 5> grids = {s.grids.tian, s.grids.ren, s.grids.di, s.grids.zong, s.grids.wai};
    std::array<GridTexts, 5> texts;
    for (size_t i = 0; i < 5; ++i) texts[i] = numberTexts(store, grids[i]);

    s.talentKey = threeTalentKey(s.grids);
    const SqlValue talentKey[] = {s.talentKey};
    StatementHandle st = store.query("select * from ND_三才配置 where 三才=?"_gbk, talentKey);
    auto col = [&](int i) { return store.columnText(st, i); };
    const std::string talentVerdict = col(2), talentSummary = col(3);
    static const char* const kPoints[] = {"1、总论:", "<BR>2、性格:", "<BR>3、意志:", "<BR>4、事业:",
                                          "<BR>5、家庭:", "<BR>6、婚姻:", "<BR>7、子女:", "<BR>8、社交:",
                                          "<BR>9、精神:", "<BR>10、财运:", "<BR>11、健康:", "<BR>12、老运:"};
    std::string talentExplanation;
    for (int i = 0; i < 12; ++i) talentExplanation += utf8ToGbk(kPoints[i]) + col(5 + i);
    const std::array<std::string, 4> influences = {col(17), col(18), col(19), col(20)};
    store.finalize(st);

    float total = 0;
    for (size_t i = 0; i < 5; ++i) total = addWeighted(total, verdictFactor(texts[i].verdict), kVerdictWeights[i]);
    total = addWeighted(total, verdictFactor(talentVerdict), kVerdictWeights[5]);
    s.total = total;
    s.score = static_cast<int32_t>(total);
    for (const Position* p : {&f1, &f2, &g1, &g2}) {
        s.simplifiedTotal += p->simplifiedStrokes;
        s.elementText += p->element;
    }
    s.traditionalTotal = s.grids.zong;

    std::string& page = report.page;
    page = nameReportTemplate();
    auto fill = [&](const char* placeholder, const std::string& value) { fillPlaceholder(page, utf8ToGbk(placeholder), value); };
    // Pairs of positions are filled kind by kind, first the family's, then the given name's.
    auto fillPair = [&](const Position& a, const Position& b, const char* part) {
        const std::string n1 = std::string(part) + "1", n2 = std::string(part) + "2";
        fill(("{简体" + n1 + "}").c_str(), escapeHtml(a.text));
        fill(("{简体" + n2 + "}").c_str(), escapeHtml(b.text));
        fill(("{繁体" + n1 + "}").c_str(), a.traditional);
        fill(("{繁体" + n2 + "}").c_str(), b.traditional);
        fill(("{简体" + n1 + "笔划}").c_str(), number(a, a.simplifiedStrokes));
        fill(("{简体" + n2 + "笔划}").c_str(), number(b, b.simplifiedStrokes));
        fill(("{繁体" + n1 + "笔划}").c_str(), number(a, a.traditionalStrokes));
        fill(("{繁体" + n2 + "笔划}").c_str(), number(b, b.traditionalStrokes));
        fill(("{" + n1 + "五行}").c_str(), a.element);
        fill(("{" + n2 + "五行}").c_str(), b.element);
        fill(("{" + n1 + "拼音}").c_str(), a.pinyin);
        fill(("{" + n2 + "拼音}").c_str(), b.pinyin);
    };
    fillPair(f1, f2, "姓氏");
    fillPair(g1, g2, "名字");

    static const char* const kGridNames[] = {"天格", "人格", "地格", "总格", "外格"};
    // The grids are filled in the order 人格, 天格, 地格, 总格, 外格 for each kind of value.
    static const size_t kFillOrder[] = {1, 0, 2, 3, 4};
    auto fillGrids = [&](const char* suffix, auto value) {
        for (size_t i : kFillOrder) fill(("{" + std::string(kGridNames[i]) + suffix + "}").c_str(), value(i));
    };
    fillGrids("", [&](size_t i) { return std::to_string(grids[i]); });
    fillGrids("五行", [&](size_t i) { return std::string(elementOfNumber(lastDigit(grids[i]))); });
    fillGrids("吉凶", [&](size_t i) { return texts[i].verdict; });
    fillGrids("释义", [&](size_t i) { return texts[i].explanation; });
    fillGrids("总论", [&](size_t i) { return texts[i].summary; });
    fillGrids("数理暗示", [&](size_t i) { return texts[i].hints; });
    fill("{三才}", s.talentKey);
    fill("{三才吉凶}", talentVerdict);
    fill("{三才总论}", talentSummary);
    fill("{三才释义}", talentExplanation);
    fill("{基础运}", influences[0]);
    fill("{成功运}", influences[1]);
    fill("{人际关系}", influences[2]);
    fill("{性格}", influences[3]);
    fill("{总分建议}", scoreComment(total));
    fill("{评分总分}", std::to_string(s.score));
    return report;
}

}  // namespace lumivo
