/*
 * Renders the report's later sections from a finished NameAnalysis as GBK HTML. Each public
 * function opens with tableStart and closes with "</table>\r\n", so the pieces can be pasted into
 * the page one after another. sourceSection and chartSection return "" when their part is not
 * wanted. row wraps a cell without escaping, so text taken from the name, the poems or the notes
 * passes through escapeHtml, directly or by way of quoted, before it reaches row.
 */
#include "analysis/name_report_sound.h"

#include "chart/balance_text.h"
#include "text/characters.h"
#include "text/gbk_literal.h"
#include "text/html_escape.h"

namespace lumivo {
namespace {

const std::string& tableStart() {
    static const std::string text =
        "<div class=\"divh\">&nbsp;</div>\r\n"
        "<table class=\"tablebgcolor\" width=\"96%\" align=\"center\" cellspacing=\"1\" cellpadding=\"4\" "
        "bgcolor=\"#BBAC85\">\r\n";
    return text;
}

std::string row(const std::string& cell) {
    return "<tr class=\"tdbgcolor\"><td bgcolor=\"#FDFBF2\">" + cell + "</td></tr>\r\n";
}

std::string heading(const std::string& title) {
    return "<span class=\"fontcolor1\"><b>"_gbk + title + "</b></span>"_gbk;
}

std::string warn(const std::string& text) {
    return "<span class=\"fontcolor3\"><font color=\"#FF0000\">" + text + "</font></span>";
}

// Every name character shown in the sections goes through here, so the user's text is escaped
// inside the full-width quotation marks.
std::string quoted(const std::string& character) {
    return "“"_gbk + escapeHtml(character) + "”"_gbk;
}

// The separator goes only between items: {"木","火"} with "、" gives "木、火", a single item gives that
// item alone, and an empty list gives "".
std::string joined(const std::vector<std::string>& items, const std::string& separator) {
    std::string text;
    for (const std::string& s : items) text += (text.empty() ? "" : separator) + s;
    return text;
}

// The five strengths as bars, 40 pixels to 1.0 (the eight characters weigh 9.0 in all), with the number.
std::string strengthBars(const ChartBalance& b) {
    static const char* const colours[kElementCount] = {"#4F9A48", "#D2553F", "#B88A3C", "#C9A227", "#3F7CC4"};
    std::string html = "<table cellspacing=\"0\" cellpadding=\"1\">";
    for (int e = 0; e < kElementCount; ++e) {
        // tenths is the strength times ten, so tenths * 4 keeps 40 pixels to 1.0. A strength of
        // 2.5 (25 tenths) draws 100 pixels, and all 9.0 in one element (90 tenths) draws 360
        // pixels, which fits inside the 370-pixel cell.
        const int tenths = b.tenths[static_cast<size_t>(e)];
        html += "<tr><td width=\"24\">" + elementName(e) +
                "</td><td width=\"370\"><div style=\"width:" + std::to_string(tenths * 4) +
                "px;height:12px;background:" + colours[e] + "\"></div></td><td>" + strengthText(tenths) +
                "</td></tr>";
    }
    return html + "</table>";
}

// The five strengths and their working, the 喜用神 in use and whether the given name supplies it.
std::string favourRows(const ChartBalance& b, const std::vector<CharacterFacts>& given,
                       std::string_view chosenFavour) {
    std::string html = row("五行力量："_gbk + strengthsLine(b) + "<br>"_gbk + strengthBars(b));
    html += row("日主"_gbk + dayMasterText(b) + "，"_gbk + balanceWorking(b) + "。"_gbk);
    const std::string favour = favourInUse(b, chosenFavour);
    // These characters are used only to list the elements in the warning; the supplying test below
    // searches the whole favour string.
    const std::vector<std::string> elements = splitCharacters(favour);
    // When favourChoice yields nothing, the 喜用神 is the chart's and its reason is given; otherwise
    // the row says the parent set it and shows the chart's own favoured elements beside it.
    if (favourChoice(chosenFavour).empty())
        html += row("喜用神："_gbk + favour + "（"_gbk + favourRoles(favour) + "；"_gbk + favourReason(b) +
                    "）。"_gbk);
    else
        html += row("喜用神："_gbk + favour + "（"_gbk + favourRoles(favour) +
                    "；由您自己设定，按八字算出的是"_gbk + b.favouredText() + "）。"_gbk);
    std::vector<std::string> supplying;
    // A character counts only when it has a dictionary row and a non-empty element, and that
    // element occurs as a whole character in favour.
    for (const CharacterFacts& c : given)
        if (c.row && !c.row->element.empty() && containsWholeCharacter(favour, c.row->element))
            supplying.push_back(quoted(c.text) + "五行属"_gbk + c.row->element);
    if (supplying.empty())
        html += row(warn("名字中没有五行属"_gbk + joined(elements, "、"_gbk) + "的字，不合喜用神。"_gbk));
    else
        html += row(joined(supplying, "，"_gbk) + "，合乎喜用神。"_gbk);
    return html + row("<font color=\"#888888\">"_gbk + balanceMethod() + otherSchoolsNote() + "</font>"_gbk);
}

}  // namespace

std::string sourceSection(const NameAnalysis& a) {
    // When sources were not asked for, the report has no 出处 table at all. This differs from
    // missing collections, which still get the heading and a message.
    if (!a.sourcesAsked) return {};
    std::string html = tableStart() + row(heading("出处："_gbk));
    if (!a.hasCollections) return html + row(escapeHtml(lackingCollectionsMessage())) + "</table>\r\n";
    // Requires given to hold at least two entries whenever sources were asked for and the
    // collections exist.
    const std::string& first = a.given[0].text;
    const std::string& second = a.given[1].text;
    for (const PoemSource& s : a.sources) {
        std::string line;
        // The line is split into whole characters so each one is compared with both name
        // characters. Every occurrence of either is marked in red, and every character is escaped,
        // marked or not.
        for (const std::string& c : splitCharacters(s.line)) {
            if (c == first || c == second)
                line += "<font color=\"#FF0000\">" + escapeHtml(c) + "</font>";
            else
                line += escapeHtml(c);
        }
        html += row(line + "（"_gbk + escapeHtml(s.poet) + "《"_gbk + escapeHtml(s.title) + "》）"_gbk);
    }
    if (a.sources.empty()) html += row("诗经、楚辞、唐诗和宋词里没有一句同时含有这两个字。"_gbk);
    return html + "</table>\r\n";
}

std::string soundSection(const NameAnalysis& a) {
    std::vector<std::string> readings;
    std::vector<Syllable> syllables;
    bool complete = true;
    for (const CharacterSound& c : a.sounds) {
        // A character without a reading shows a full-width question mark, so the row keeps one
        // slot per character.
        readings.push_back(c.reading.empty() ? "？"_gbk : c.reading);
        // If any character lacks a plain syllable, the whole 平仄 row is dropped rather than shown
        // in part.
        complete = complete && !c.syllable.plain.empty();
        syllables.push_back(c.syllable);
    }
    std::string html = tableStart();
    html += row(heading("读音："_gbk) + joined(readings, " "));
    if (complete) html += row("平仄："_gbk + tonePattern(syllables));
    for (const SoundNote& note : a.soundNotes) {
        // The notes' characters come from the data or from the checked name.
        switch (note.kind) {
            case SoundNote::Kind::Flat:
                html += row(escapeHtml(note.text));
                break;
            case SoundNote::Kind::Warning:
                html += row(warn(escapeHtml(note.text)) + "，起名时请慎重考虑。"_gbk);
                break;
            default:
                html += row(escapeHtml(note.text) + "。"_gbk);
        }
    }
    // A given-name character whose element many naming tables give otherwise by its sound says both.
    for (const CharacterFacts& c : a.given)
        if (c.elementLine != (c.row ? c.row->element : std::string()))
            html += row(quoted(c.text) + "五行："_gbk + c.elementLine + "。"_gbk);
    return html + "</table>\r\n";
}

std::string chartSection(const NameAnalysis& a) {
    if (!a.birth) return {};
    const BirthMoment& moment = *a.birth;
    std::string html = tableStart();
    // A date the chart cannot take is said so, rather than the section going missing without a word.
    if (!a.chart) return html + row(heading("八字五行："_gbk) + chartRefusal(moment)) + "</table>\r\n";
    const ChartNeeds& needs = *a.chart;
    // The date is assembled in UTF-8, then converted before it joins the GBK text; the numbers
    // appear unpadded.
    html += row(heading("八字五行："_gbk) +
                utf8ToGbk(std::to_string(moment.year) + "年" + std::to_string(moment.month) + "月" +
                          std::to_string(moment.day) + "日" + std::to_string(moment.hour) + "时出生，八字 ") +
                needs.pillarsLine);
    if (needs.missing.empty()) {
        html += row("八字五行不缺，名字不必补五行。"_gbk);
    } else {
        // needs.missing is a string of element characters; an empty string means nothing is
        // lacking.
        std::vector<std::string> missing = splitCharacters(needs.missing);
        html += row("八字五行缺："_gbk + joined(missing, "、"_gbk) + "。"_gbk);
        std::vector<std::string> supplying;
        for (const CharacterFacts& c : a.given)
            if (c.row && !c.row->element.empty() && containsWholeCharacter(needs.missing, c.row->element))
                supplying.push_back(quoted(c.text) + "五行属"_gbk + c.row->element);
        if (supplying.empty())
            html +=
                row(warn("名字中没有五行属"_gbk + joined(missing, "、"_gbk) + "的字，补不上八字所缺。"_gbk));
        else
            html += row(joined(supplying, "，"_gbk) + "，补上了八字所缺的五行。"_gbk);
    }
    html += favourRows(needs.balance, a.given, a.chosenFavour);
    html += row("生肖属"_gbk + needs.animal + "，取名宜用的部首："_gbk + joined(needs.favourable, "、"_gbk) +
                "；忌用的部首："_gbk + joined(needs.unfavourable, "、"_gbk) + "。"_gbk);
    for (const CharacterFacts& c : a.given) {
        const std::string radical = c.row ? c.row->radical : std::string();
        std::string text = quoted(c.text);
        auto among = [&](const std::vector<std::string>& list) {
            for (const std::string& r : list)
                if (r == radical) return true;
            return false;
        };
        // The order matters. A missing radical is checked first, then the favourable list, so a
        // radical on both lists reads as favourable. Only an unfavourable radical is shown in red.
        if (radical.empty())
            text += "的部首字库中没有收录。"_gbk;
        else if (among(needs.favourable))
            text += "的部首“"_gbk + radical + "”是属"_gbk + needs.animal + "宜用的部首。"_gbk;
        else if (among(needs.unfavourable))
            text += warn("的部首“"_gbk + radical + "”是属"_gbk + needs.animal + "忌用的部首。"_gbk);
        else
            text += "的部首“"_gbk + radical + "”不在宜忌之列。"_gbk;
        html += row(text);
    }
    return html + "</table>\r\n";
}

std::string ratingSection(const NameRating& rating) {
    std::string html = tableStart();
    html += row(heading("名字评价："_gbk) + ratingLevelText(rating.level));
    // The reasons quote the checked name's characters.
    for (const std::string& reason : rating.reasons) {
        // Reasons are shown in red for the Poor and Fair levels and plain for the others.
        const bool against = rating.level == RatingLevel::Poor || rating.level == RatingLevel::Fair;
        html += row(against ? warn(escapeHtml(reason)) : escapeHtml(reason));
    }
    return html + "</table>\r\n";
}

}  // namespace lumivo
