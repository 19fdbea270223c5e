#include "analysis/name_report.h"

#include <array>
#include <vector>

#include "analysis/name_report_sound.h"
#include "analysis/page_templates.h"
#include "numerology/char_record.h"
#include "numerology/five_grids.h"
#include "numerology/verdicts.h"
#include "poetry/source_search.h"
#include "refdata/character_rows.h"
#include "refdata/reference_store.h"
#include "refdata/schema.h"
#include "text/characters.h"
#include "text/gbk_literal.h"
#include "text/html_escape.h"

namespace lumivo {
namespace {

// One character position of the name, as the report shows it.
struct Position {
    bool present = false;  // the name part has a character here
    std::string text, traditional, pinyin, element;
    int32_t simplifiedStrokes = 0, traditionalStrokes = 0;
};

// A family-name character shows the surname form it is counted by; the count itself comes from the
// score, so that the page and the score can never disagree.
Position lookUp(ReferenceStore& store, const std::vector<std::string>& chars, size_t index, bool family) {
    Position p;
    if (index >= chars.size()) return p;
    p.present = true;
    p.text = chars[index];
    const std::optional<CharacterRow> row = lookupCharacterRow(store, p.text);
    if (!row) return p;
    const CharRecord record =
        family ? lookupFamilyCharRecord(store, p.text) : lookupCharRecord(store, p.text);
    if (usable(record)) {
        p.simplifiedStrokes = record.simplifiedStrokes;
        p.traditionalStrokes = record.traditionalStrokes;
        p.element = row->element;
        p.pinyin = row->pinyin2;
        p.traditional = row->traditional;
        if (family)
            if (const std::optional<SurnameForm> form = lookupSurnameForm(store, p.text))
                p.traditional = form->form;
    }
    return p;
}

struct GridTexts {
    std::string verdict, summary, explanation, hints;
};

GridTexts numberTexts(ReferenceStore& store, int32_t n) {
    const SqlValue key[] = {int64_t{n}};
    const Statement st = store.select("select * from ND_八一灵动数 where Id=?"_gbk, key);
    GridTexts t;
    t.verdict = st.text(number::kVerdict);
    t.summary = st.text(number::kSummary) + "(" + st.text(number::kSummary3) + ")";
    t.explanation = st.text(number::kSummary2) + "<BR>基业:"_gbk + st.text(number::kFoundation) +
                    "<BR>家庭:"_gbk + st.text(number::kFamily) + "<BR>健康:"_gbk + st.text(number::kHealth) +
                    "<BR>含义:"_gbk + st.text(number::kMeaning);
    t.hints = st.text(number::kHints);
    fillPlaceholder(t.hints, "|", "<BR>");
    return t;
}

std::string countText(const Position& p, int32_t value) {
    return p.present ? std::to_string(value) : std::string();
}

// 出处: the lines of the classics that hold both characters of a two-character given name, the
// name's characters in red. Nothing for other given names.
std::string sourceSection(ReferenceStore& store, std::string_view givenName, int32_t citedPoem) {
    const std::vector<std::string> name = splitCharacters(givenName);
    if (name.size() != 2) return {};
    const std::string row = "<tr class=\"tdbgcolor\"><td bgcolor=\"#FDFBF2\">";
    std::string section =
        "<table class=\"tablebgcolor\" width=\"96%\" align=\"center\" cellspacing=\"1\" cellpadding=\"4\" "
        "bgcolor=\"#BBAC85\">\n" +
        row + "<span class=\"fontcolor1\"><b>出处：</b></span></td></tr>\n"_gbk;
    if (!hasPoemCollections(store))
        return section + row + escapeHtml(lackingCollectionsMessage()) +
               "</td></tr>\n</table>\n<div class=\"divh\">&nbsp;</div>\n";
    const std::vector<PoemSource> sources = sourcesOfGivenName(store, givenName, 3, citedPoem);
    for (const PoemSource& s : sources) {
        std::string line;
        for (const std::string& c : splitCharacters(s.line)) {
            if (c == name[0] || c == name[1])
                line += "<font color=\"#FF0000\">" + escapeHtml(c) + "</font>";
            else
                line += escapeHtml(c);
        }
        section += row + line + "（"_gbk + escapeHtml(s.poet) + "《"_gbk + escapeHtml(s.title) +
                   "》）</td></tr>\n"_gbk;
    }
    if (sources.empty())
        section += row + "诗经、楚辞、唐诗和宋词里没有一句同时含有这两个字。</td></tr>\n"_gbk;
    return section + "</table>\n<div class=\"divh\">&nbsp;</div>\n";
}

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

NameReport buildNameReport(ReferenceStore& store, std::string_view familyName, std::string_view givenName,
                           const std::optional<BirthMoment>& birth, std::string_view sex,
                           std::string_view chosenFavour, int32_t citedPoem) {
    const std::vector<std::string> family = splitCharacters(familyName);
    const std::vector<std::string> given = splitCharacters(givenName);
    const Position f1 = lookUp(store, family, 0, true);
    const Position f2 = family.size() > 1 ? lookUp(store, family, 1, true) : Position{};
    const Position g1 = lookUp(store, given, 0, false);
    const Position g2 = given.size() > 1 ? lookUp(store, given, 1, false) : Position{};

    NameReport report;
    NameScore& s = report.score;
    // The score is the program's one score; the texts below are those of its grids.
    s = NameScorer(store).score(familyName, givenName);
    const std::array<int32_t, 5> grids = {s.grids.tian, s.grids.ren, s.grids.di, s.grids.zong, s.grids.wai};
    std::array<GridTexts, 5> texts;
    for (size_t i = 0; i < 5; ++i) texts[i] = numberTexts(store, grids[i]);

    const SqlValue talentKey[] = {s.talentKey};
    const Statement st = store.select("select * from ND_三才配置 where 三才=?"_gbk, talentKey);
    auto col = [&](int i) { return st.text(i); };
    const std::string talentVerdict = col(talent::kVerdict), talentSummary = col(talent::kSummary);
    static const char* const kPoints[] = {
        "1、总论:",     "<BR>2、性格:", "<BR>3、意志:", "<BR>4、事业:",  "<BR>5、家庭:",  "<BR>6、婚姻:",
        "<BR>7、子女:", "<BR>8、社交:", "<BR>9、精神:", "<BR>10、财运:", "<BR>11、健康:", "<BR>12、老运:"};
    std::string talentExplanation;
    for (int i = 0; i < 12; ++i) talentExplanation += utf8ToGbk(kPoints[i]) + col(talent::kOverall + i);
    const std::array<std::string, 4> influences = {col(talent::kOnBase), col(talent::kOnSuccess),
                                                   col(talent::kOnRelations), col(talent::kOnCharacter)};

    std::string& page = report.page;
    page = nameReportTemplate();
    auto fill = [&](const char* placeholder, const std::string& value) {
        fillPlaceholder(page, utf8ToGbk(placeholder), value);
    };
    // Pairs of positions are filled kind by kind, first the family's, then the given name's.
    auto fillPair = [&](const Position& a, const Position& b, const char* part) {
        const std::string n1 = std::string(part) + "1", n2 = std::string(part) + "2";
        fill(("{简体" + n1 + "}").c_str(), escapeHtml(a.text));
        fill(("{简体" + n2 + "}").c_str(), escapeHtml(b.text));
        fill(("{繁体" + n1 + "}").c_str(), a.traditional);
        fill(("{繁体" + n2 + "}").c_str(), b.traditional);
        fill(("{简体" + n1 + "笔划}").c_str(), countText(a, a.simplifiedStrokes));
        fill(("{简体" + n2 + "笔划}").c_str(), countText(b, b.simplifiedStrokes));
        fill(("{繁体" + n1 + "笔划}").c_str(), countText(a, a.traditionalStrokes));
        fill(("{繁体" + n2 + "笔划}").c_str(), countText(b, b.traditionalStrokes));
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
    fill("{总分建议}", scoreComment(s.total));
    fill("{评分总分}", std::to_string(s.score));
    if (const size_t end = page.rfind("</body>"); end != std::string::npos)
        page.insert(end, sourceSection(store, givenName, citedPoem));
    report.rating = NameRater(store, std::string(familyName), std::string(sex)).rate(givenName);
    appendSoundSections(store, page, familyName, givenName, birth, report.rating, chosenFavour);
    return report;
}

}  // namespace lumivo

namespace lumivo {

std::string reportForSharing(std::string page, std::string_view familyName, std::string_view givenName) {
    const std::string name = escapeHtml(std::string(familyName) + std::string(givenName));
    const std::string title = "<title>";
    if (const size_t at = page.find(title); at != std::string::npos)
        page.insert(at + title.size(), name + " ");
    const size_t body = page.find("<body");
    const size_t bodyEnd = body == std::string::npos ? std::string::npos : page.find('>', body);
    if (bodyEnd == std::string::npos) return page;
    page.insert(
        bodyEnd + 1,
        "\r\n<div class=\"divh\">&nbsp;</div>\r\n<table width=\"96%\" align=\"center\" cellpadding=\"4\">"
        "<tr><td><span class=\"fontcolor1\"><font size=\"6\"><b>" +
            name + "</b></font></span>　姓名详细解释</td></tr></table>"_gbk);
    return page;
}

}  // namespace lumivo
