/*
 * Renders the name report from a NameAnalysis by building placeholder/value pairs and filling the
 * report template with them. buildNameReport runs analyseName and then this renderer, returning
 * the page with the score and rating. Each name part shows up to two character positions.
 * scoreComment picks the advice paragraph from the total score. reportForSharing adds the full
 * name to the page's title and a heading after the body tag.
 */
#include "analysis/name_report.h"

#include <array>
#include <utility>
#include <vector>

#include "analysis/name_report_sound.h"
#include "analysis/page_templates.h"
#include "numerology/verdicts.h"
#include "text/gbk_literal.h"
#include "text/html_escape.h"

namespace lumivo {
namespace {

// One character position of the name, as the report shows it.
struct Position {
    // True even when the character has no row, so its text and zero counts still show.
    bool present = false;  // the name part has a character here
    std::string text, traditional, pinyin, element;
    int32_t simplifiedStrokes = 0, traditionalStrokes = 0;
};

// A family-name character shows the surname form it is counted by, and its count; a character that
// cannot go into a name shows nothing but itself.
Position positionOf(const std::vector<CharacterFacts>& part, size_t index) {
    Position p;
    // An index past the part's end gives an absent position, so a one-character given name leaves
    // the 名字2 placeholders empty.
    if (index >= part.size()) return p;
    const CharacterFacts& c = part[index];
    p.present = true;
    p.text = c.text;
    const CharRecord record = numerologyRecord(c);
    // With no row or an unusable record only the text shows; since the position is present, its
    // zero counts print as "0".
    if (!c.row || !usable(record)) return p;
    p.simplifiedStrokes = record.simplifiedStrokes;
    p.traditionalStrokes = record.traditionalStrokes;
    p.element = c.row->element;
    p.pinyin = c.row->pinyin2;
    // A family-name character shows its surname form in place of the row's traditional form.
    p.traditional = c.surnameForm ? c.surnameForm->form : c.row->traditional;
    return p;
}

std::string countText(const Position& p, int32_t value) {
    // An absent position prints an empty count instead of 0.
    return p.present ? std::to_string(value) : std::string();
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
    // The tolerance lets a total just under a threshold from float rounding reach it: 89.99999999
    // counts as 90. The bands are 90 and up, 80, 70, 60, then below 60.
    constexpr double kTolerance = 0.0000001;
    const double t = total;
    if (t >= 90 - kTolerance) return *comments[0];
    if (t >= 80 - kTolerance) return *comments[1];
    if (t >= 70 - kTolerance) return *comments[2];
    if (t >= 60 - kTolerance) return *comments[3];
    return *comments[4];
}

std::string renderNameReport(const NameAnalysis& a) {
    std::vector<std::pair<std::string, std::string>> marks;
    auto mark = [&](const std::string& name, std::string value) {
        // Keys are written in UTF-8 and converted to GBK with their braces, e.g. 简体姓氏1 becomes
        // {简体姓氏1}.
        marks.emplace_back(utf8ToGbk("{" + name + "}"), std::move(value));
    };
    // The positions of the family name, then of the given name.
    for (const auto& [part, facts] : {std::pair{"姓氏", &a.family}, std::pair{"名字", &a.given}}) {
        for (size_t i = 0; i < 2; ++i) {
            const Position p = positionOf(*facts, i);
            const std::string n = part + std::to_string(i + 1);
            mark("简体" + n, escapeHtml(p.text));
            mark("繁体" + n, p.traditional);
            mark("简体" + n + "笔划", countText(p, p.simplifiedStrokes));
            mark("繁体" + n + "笔划", countText(p, p.traditionalStrokes));
            mark(n + "五行", p.element);
            mark(n + "拼音", p.pinyin);
        }
    }
    const FiveGrids& g = a.score.grids;
    const std::array<int32_t, 5> numbers = {g.tian, g.ren, g.di, g.zong, g.wai};
    static const char* const kGridNames[] = {"天格", "人格", "地格", "总格", "外格"};
    for (size_t i = 0; i < numbers.size(); ++i) {
        // kGridNames follows the same order as numbers and a.grids.
        const std::string name = kGridNames[i];
        const NumberTexts& t = a.grids[i];
        mark(name, std::to_string(numbers[i]));
        mark(name + "五行", std::string(elementOfNumber(lastDigit(numbers[i]))));
        mark(name + "吉凶", t.verdict);
        mark(name + "释义", t.explanation);
        mark(name + "总论", t.summary);
        mark(name + "数理暗示", t.hints);
    }
    mark("三才", a.score.talentKey);
    mark("三才吉凶", a.talents.verdict);
    mark("三才总论", a.talents.summary);
    mark("三才释义", a.talents.explanation);
    mark("基础运", a.talents.influences[0]);
    mark("成功运", a.talents.influences[1]);
    mark("人际关系", a.talents.influences[2]);
    mark("性格", a.talents.influences[3]);
    // The advice follows the float total, while the shown 评分总分 is the integer score.
    mark("总分建议", scoreComment(a.score.total));
    mark("评分总分", std::to_string(a.score.score));
    mark("出处", sourceSection(a));
    mark("读音", soundSection(a));
    mark("名字评价", ratingSection(a.rating));
    mark("八字五行", chartSection(a));
    return fillPlaceholders(nameReportTemplate(), marks);
}

NameReport buildNameReport(ReferenceStore& store, std::string_view familyName, std::string_view givenName,
                           const std::optional<BirthMoment>& birth, std::string_view sex,
                           std::string_view chosenFavour, int32_t citedPoem) {
    NameAnalysis analysis = analyseName(store, familyName, givenName, birth, sex, chosenFavour, citedPoem);
    NameReport report;
    report.page = renderNameReport(analysis);
    report.score = analysis.score;
    // The rating is moved out because the analysis is not used after rendering.
    report.rating = std::move(analysis.rating);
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
    // Without a <body tag or its closing '>', the page returns with only the title changed.
    if (bodyEnd == std::string::npos) return page;
    // The heading goes directly after the '>' of the body tag, so it comes before everything else
    // in the body.
    page.insert(
        bodyEnd + 1,
        "\r\n<div class=\"divh\">&nbsp;</div>\r\n<table width=\"96%\" align=\"center\" cellpadding=\"4\">"
        "<tr><td><span class=\"fontcolor1\"><font size=\"6\"><b>" +
            name + "</b></font></span>　姓名详细解释</td></tr></table>"_gbk);
    return page;
}

}  // namespace lumivo
