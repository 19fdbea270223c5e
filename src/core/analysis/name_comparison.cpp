/*
 * Builds the 名字对比 rows for several names and renders them as one GBK HTML table. compareNames
 * first gathers one NameFacts per name with factsOf. It then adds rows in a fixed order: score,
 * five grids, 三才, characters' elements, chart rows when a birth moment is given, sound rows,
 * rating and source. Each row starts as a list of Ranked values, one per name in the names' order.
 * ranked() turns it into a ComparisonRow, marking the cells that hold the row's highest rank.
 * comparisonPage then escapes and lays out the cells.
 */
#include "analysis/name_comparison.h"

#include <algorithm>
#include <array>

#include "chart/chart_balance.h"
#include "chart/chart_complement.h"
#include "numerology/five_grids.h"
#include "numerology/name_score.h"
#include "numerology/verdicts.h"
#include "poetry/source_search.h"
#include "rating/name_rating.h"
#include "refdata/character_rows.h"
#include "sound/name_sound.h"
#include "sound/sound_data.h"
#include "text/characters.h"
#include "text/gbk_literal.h"
#include "text/html_escape.h"

namespace lumivo {
namespace {

// A value with its rank in its row: higher is better; no rank where there is no better or worse.
struct Ranked {
    ComparisonCell cell;
    // Higher is better; an empty rank keeps the cell out of the comparison, and such a cell is
    // never marked.
    std::optional<int> rank;
};

// Marks the best of a row where the names differ in it.
ComparisonRow ranked(std::string label, std::vector<Ranked> values) {
    ComparisonRow row{std::move(label), {}};
    // best and worst range over ranked values only; when none is ranked both stay empty and
    // nothing is marked.
    std::optional<int> best, worst;
    for (const Ranked& v : values)
        if (v.rank) {
            best = best ? std::max(*best, *v.rank) : *v.rank;
            worst = worst ? std::min(*worst, *v.rank) : *v.rank;
        }
    for (Ranked& v : values) {
        // A cell is marked only when best and worst differ and its rank equals best. Ranks 1, 1, 0
        // mark the two 1s; ranks 1, 1 mark nothing; an unranked cell never equals an engaged best.
        v.cell.best = best && *best != *worst && v.rank == best;
        row.cells.push_back(std::move(v.cell));
    }
    return row;
}

// 大吉 above 吉 above 中 above 凶 above 大凶; an unknown verdict lowest.
int verdictRank(const std::string& verdict) {
    if (verdict == "大吉"_gbk) return 5;
    if (verdict == "吉"_gbk) return 4;
    if (verdict == "中"_gbk) return 3;
    if (verdict == "凶"_gbk) return 2;
    if (verdict == "大凶"_gbk) return 1;
    // An unknown or empty verdict ranks 0, below 大凶.
    return 0;
}

Ranked verdictValue(const std::string& head, const std::string& verdict) {
    const int rank = verdictRank(verdict);
    // Only 凶 and 大凶 flag a warning; an unknown verdict ranks lowest but is not flagged.
    const bool unlucky = rank == 1 || rank == 2;
    // An empty verdict shows as "？" after the head, e.g. "head 大吉" or "head ？".
    return {{head + " " + (verdict.empty() ? "？"_gbk : verdict), {}, unlucky, false}, rank};
}

std::string joined(const std::vector<std::string>& items, const std::string& separator) {
    std::string text;
    // The separator goes before each item once text is non-empty: items "a" and "b" joined with
    // "、" give "a、b", and no items give "".
    for (const std::string& s : items) text += (text.empty() ? "" : separator) + s;
    return text;
}

std::string quoted(const std::string& character) {
    return "“"_gbk + character + "”"_gbk;
}

// Everything the rows need of one name, looked up once.
struct NameFacts {
    NameScore score;
    std::array<std::string, 5> gridVerdicts;
    std::string talentVerdict;
    std::vector<std::string> characters;  // the full name's
    std::vector<std::string> elements;    // each character's, "" when unknown
    size_t familyCount = 0;
    std::vector<CharacterSound> sounds;
    NameRating rating;
    std::vector<PoemSource> sources;
};

NameFacts factsOf(ReferenceStore& store, const NameSoundData& soundData, const ComparedName& name,
                  const std::string& sex) {
    NameFacts f;
    // Each name is scored with its own NameScorer, and its grid and 三才 verdicts come from that
    // score.
    f.score = NameScorer(store).score(name.familyName, name.givenName);
    const FiveGrids& g = f.score.grids;
    const std::array<int32_t, 5> grids = {g.tian, g.ren, g.di, g.zong, g.wai};
    for (size_t i = 0; i < grids.size(); ++i) f.gridVerdicts[i] = numberVerdict(store, grids[i]);
    f.talentVerdict = threeTalentVerdict(store, f.score.talentKey);
    // characters lists the family name's characters first, so indexes from familyCount onward are
    // the given name's. elements stays parallel to characters.
    f.familyCount = splitCharacters(name.familyName).size();
    f.characters = splitCharacters(name.familyName + name.givenName);
    for (const std::string& c : f.characters) {
        const std::optional<CharacterRow> row = lookupCharacterRow(store, c);
        f.elements.push_back(row ? row->element : std::string());
    }
    f.sounds = nameSounds(store, soundData, name.familyName, name.givenName);
    f.rating = NameRater(store, name.familyName, sex).rate(name.givenName);
    // The source row shows only the first source, so at most one is asked for.
    f.sources = sourcesOfGivenName(store, name.givenName, 1);
    return f;
}

// The given-name characters whose element is among `elements`: “衿”五行属木.
std::vector<std::string> supplying(const NameFacts& f, std::string_view elements) {
    std::vector<std::string> found;
    // Starts at familyCount so family-name characters never supply an element. For example, needs
    // of 木火 and a given character of element 木 give “衿”属木.
    for (size_t i = f.familyCount; i < f.characters.size(); ++i)
        if (!f.elements[i].empty() && containsWholeCharacter(elements, f.elements[i]))
            found.push_back(quoted(f.characters[i]) + "属"_gbk + f.elements[i]);
    return found;
}

void addChartRows(std::vector<ComparisonRow>& rows, const std::vector<NameFacts>& facts,
                  const ComparisonOptions& options) {
    // Requires options.birth to be set; compareNames calls this only when it is.
    const std::optional<ChartNeeds> needs = chartNeeds(*options.birth);
    // When no chart can be made, a single 八字五行 row with the refusal text for every name, unranked,
    // takes the place of both chart rows.
    if (!needs) {
        std::vector<Ranked> values(facts.size(),
                                   Ranked{{chartRefusal(*options.birth), {}, false, false}, {}});
        rows.push_back(ranked("八字五行"_gbk, std::move(values)));
        return;
    }
    std::vector<Ranked> missing, favour;
    const std::string favoured = favourInUse(needs->balance, options.chosenFavour);
    // The favoured text and its heading are the same for every name, so only the supplying
    // characters differ between cells.
    const std::string favourHead = favoured + "："_gbk;
    for (const NameFacts& f : facts) {
        // With nothing missing, every name gets the same unranked cell, so the 八字所缺 row marks
        // nothing.
        if (needs->missing.empty()) {
            missing.push_back({{"八字五行不缺"_gbk, {}, false, false}, {}});
        } else {
            const std::string head = "缺"_gbk + joined(splitCharacters(needs->missing), "、"_gbk) + "："_gbk;
            const std::vector<std::string> found = supplying(f, needs->missing);
            if (found.empty())
                missing.push_back({{head + "补不上"_gbk, {}, true, false}, 0});
            else
                missing.push_back({{head + "补上了"_gbk, joined(found, "，"_gbk), false, false}, 1});
        }
        const std::vector<std::string> found = supplying(f, favoured);
        // The 喜用神 row ranks the same way: a match ranks 1, and no match ranks 0 and warns.
        if (found.empty())
            favour.push_back({{favourHead + "不合"_gbk, {}, true, false}, 0});
        else
            favour.push_back({{favourHead + "合"_gbk, joined(found, "，"_gbk), false, false}, 1});
    }
    rows.push_back(ranked("八字所缺"_gbk, std::move(missing)));
    rows.push_back(ranked("喜用神"_gbk, std::move(favour)));
}

void addSoundRows(std::vector<ComparisonRow>& rows, const std::vector<NameFacts>& facts,
                  const NameSoundData& soundData) {
    std::vector<Ranked> reading, tones, warnings;
    for (const NameFacts& f : facts) {
        std::vector<std::string> readings;
        bool complete = true;
        for (const CharacterSound& c : f.sounds) {
            readings.push_back(c.reading.empty() ? "？"_gbk : c.reading);
            // The tone row ranks a name only when every character's syllable is known; one unknown
            // syllable makes its cell an unranked "？".
            complete = complete && !c.syllable.plain.empty();
        }
        reading.push_back({{joined(readings, " "), {}, false, false}, {}});
        if (complete) {
            const std::string flat = flatToneNote(f.sounds, f.familyCount);
            tones.push_back(
                {{tonePattern(syllablesOf(f.sounds)), flat, !flat.empty(), false}, flat.empty() ? 1 : 0});
        } else {
            tones.push_back({{"？"_gbk, {}, false, false}, {}});
        }
        // Each warning weighs more than every rare character together.
        std::vector<std::string> notes;
        // The rank is the negated weight: one warning and two rare characters give against 102 and
        // rank -102, and a name with no notes ranks 0. Any warning flags the cell.
        int against = 0;
        bool lacking = false;
        for (const SoundNote& note : soundNotes(soundData, f.sounds, f.familyCount)) {
            if (note.kind == SoundNote::Kind::Warning) against += 100;
            if (note.kind == SoundNote::Kind::Rare || note.kind == SoundNote::Kind::HardToType) ++against;
            // If any note says data is lacking, the cell gets no rank, so it is never marked and
            // does not affect the others.
            lacking = lacking || note.kind == SoundNote::Kind::DataLacking;
            // Reading and flat-tone notes are left out because the 读音 and 平仄 rows already show
            // them.
            if (note.kind != SoundNote::Kind::Reading && note.kind != SoundNote::Kind::Flat)
                notes.push_back(note.text);
        }
        const std::string text = notes.empty() ? "无"_gbk : joined(notes, "；"_gbk);
        warnings.push_back(
            {{text, {}, against >= 100, false}, lacking ? std::nullopt : std::optional<int>(-against)});
    }
    rows.push_back(ranked("读音"_gbk, std::move(reading)));
    rows.push_back(ranked("平仄"_gbk, std::move(tones)));
    rows.push_back(ranked("提醒"_gbk, std::move(warnings)));
}

void addSourceRow(ReferenceStore& store, std::vector<ComparisonRow>& rows,
                  const std::vector<ComparedName>& names, const std::vector<NameFacts>& facts) {
    std::vector<Ranked> values;
    // Whether the collections exist is checked once for all names.
    const bool collections = hasPoemCollections(store);
    for (size_t i = 0; i < facts.size(); ++i) {
        // The checks run in order: no collections, then a given name that is not two characters,
        // then no source found. Only the last case and a found source are ranked, 0 and 1.
        if (!collections)
            values.push_back({{lackingCollectionsMessage(), {}, false, false}, {}});
        else if (splitCharacters(names[i].givenName).size() != 2)
            values.push_back({{"单字名不查出处"_gbk, {}, false, false}, {}});
        else if (facts[i].sources.empty())
            values.push_back({{"诗经、楚辞、唐诗和宋词里没有"_gbk, {}, false, false}, 0});
        else
            values.push_back({{sourceText(facts[i].sources.front()), {}, false, false}, 1});
    }
    rows.push_back(ranked("出处"_gbk, std::move(values)));
}

}  // namespace

std::vector<ComparisonRow> compareNames(ReferenceStore& store, const std::vector<ComparedName>& names,
                                        const ComparisonOptions& options) {
    // The sound data are fetched once, shared by every name's facts and by the sound rows.
    const std::shared_ptr<const NameSoundData> shared = NameSoundData::shared(store);
    const NameSoundData& soundData = *shared;
    std::vector<NameFacts> facts;
    facts.reserve(names.size());
    for (const ComparedName& name : names) facts.push_back(factsOf(store, soundData, name, options.sex));

    std::vector<ComparisonRow> rows;
    std::vector<Ranked> score;
    score.reserve(facts.size());
    for (const NameFacts& f : facts)
        score.push_back({{std::to_string(f.score.score) + "分"_gbk, {}, false, false}, f.score.score});
    rows.push_back(ranked("评分"_gbk, std::move(score)));

    static const char* const kGridNames[] = {"天格", "人格", "地格", "总格", "外格"};
    for (size_t i = 0; i < 5; ++i) {
        std::vector<Ranked> grid;
        grid.reserve(facts.size());
        for (const NameFacts& f : facts) {
            const FiveGrids& g = f.score.grids;
            // Takes the i-th grid in the same order as gridVerdicts and kGridNames.
            const int32_t n = std::array<int32_t, 5>{g.tian, g.ren, g.di, g.zong, g.wai}[i];
            grid.push_back(verdictValue(
                std::to_string(n) + "（"_gbk + std::string(elementOfNumber(lastDigit(n))) + "）"_gbk,
                f.gridVerdicts[i]));
        }
        // Row labels are UTF-8 literals converted to GBK.
        rows.push_back(ranked(utf8ToGbk(kGridNames[i]), std::move(grid)));
    }
    std::vector<Ranked> talents;
    talents.reserve(facts.size());
    for (const NameFacts& f : facts) talents.push_back(verdictValue(f.score.talentKey, f.talentVerdict));
    rows.push_back(ranked("三才"_gbk, std::move(talents)));

    std::vector<Ranked> elements;
    for (const NameFacts& f : facts) {
        std::vector<std::string> parts;
        for (size_t i = 0; i < f.characters.size(); ++i)
            parts.push_back(f.characters[i] + (f.elements[i].empty() ? "？"_gbk : f.elements[i]));
        // Element cells are unranked, so this row never marks a best.
        elements.push_back({{joined(parts, " "), {}, false, false}, {}});
    }
    rows.push_back(ranked("字的五行"_gbk, std::move(elements)));
    if (options.birth) addChartRows(rows, facts, options);

    addSoundRows(rows, facts, soundData);
    std::vector<Ranked> ratings;
    for (const NameFacts& f : facts) {
        // Poor and Fair flag a warning. The rank is the level's enum value, so RatingLevel's
        // declared order decides which rating is best; None shows "？" yet still ranks by its
        // value.
        const bool against = f.rating.level == RatingLevel::Poor || f.rating.level == RatingLevel::Fair;
        ratings.push_back({{f.rating.level == RatingLevel::None ? "？"_gbk : ratingLevelText(f.rating.level),
                            joined(f.rating.reasons, "；"_gbk), against, false},
                           static_cast<int>(f.rating.level)});
    }
    rows.push_back(ranked("名字评价"_gbk, std::move(ratings)));
    addSourceRow(store, rows, names, facts);
    return rows;
}

std::string comparisonPage(const std::vector<ComparedName>& names, const std::vector<ComparisonRow>& rows) {
    // The name columns share 84 percent after the label's 16 percent, using integer division: 3
    // names give 28 and 5 give 16. No names give 0, avoiding a division by zero.
    const std::string width = std::to_string(names.empty() ? 0 : 84 / static_cast<int>(names.size()));
    std::string page =
        "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">\r\n"
        "<title>名字对比</title>\r\n<style type=\"text/css\">\r\n"
        "body { margin: 0px; }\r\n"
        "div, td { font-size: 14px; color: #000000; line-height: 24px; }\r\n"
        ".tablebgcolor { background-color: #BBAC85; width: 96%; }\r\n"
        ".tdbgcolor { background-color: #FDFBF2; padding-left: 5px; }\r\n"
        ".fontcolor1 { font-size: 18px; font-weight: bold; color: #000000; }\r\n"
        ".fontcolor3 { color: #FF0000; }\r\n"
        ".best { background-color: #FBE7A1; }\r\n"
        ".note { font-size: 12px; color: #808080; }\r\n"
        ".divh { height: 8px; }\r\n"
        "</style>\r\n</head>\r\n<body bgcolor=\"#FFFFEC\">\r\n<div class=\"divh\">&nbsp;</div>\r\n"
        "<table class=\"tablebgcolor\" width=\"96%\" align=\"center\" cellspacing=\"1\" cellpadding=\"4\" "
        "bgcolor=\"#BBAC85\">\r\n"
        "<tr class=\"tdbgcolor\"><td bgcolor=\"#FDFBF2\" width=\"16%\"><span class=\"fontcolor1\"><b>名字对比"
        "</b></span></td>"_gbk;
    for (const ComparedName& name : names)
        page += "<td bgcolor=\"#FDFBF2\" width=\"" + width +
                "%\" align=\"center\"><span class=\"fontcolor1\"><font size=\"5\"><b>" +
                escapeHtml(name.familyName + name.givenName) + "</b></font></span></td>";
    page += "</tr>\r\n";
    for (const ComparisonRow& row : rows) {
        page += "<tr class=\"tdbgcolor\"><td bgcolor=\"#FDFBF2\"><b>" + escapeHtml(row.label) + "</b></td>";
        for (const ComparisonCell& cell : row.cells) {
            // Text and note are escaped first, so the markup added afterwards stays markup.
            std::string value = escapeHtml(cell.text);
            // The warning span wraps the text first, and a best cell's star and bold then wrap
            // outside it.
            if (cell.warning) {
                value.insert(0, "<span class=\"fontcolor3\"><font color=\"#FF0000\">");
                value += "</font></span>";
            }
            if (cell.best) {
                value.insert(0, "<b>★ "_gbk);
                value += "</b>";
            }
            if (!cell.note.empty())
                value += "<br><span class=\"note\"><font color=\"#808080\" style=\"font-size: 12px;\">" +
                         escapeHtml(cell.note) + "</font></span>";
            // A best cell also gets the highlighted background, as both a class and a bgcolor.
            page += cell.best ? "<td class=\"best\" bgcolor=\"#FBE7A1\">" : "<td bgcolor=\"#FDFBF2\">";
            page += value + "</td>";
        }
        page += "</tr>\r\n";
    }
    page +=
        "</table>\r\n<div class=\"divh\">&nbsp;</div>\r\n"
        "<table width=\"96%\" align=\"center\"><tr><td><font color=\"#808080\" style=\"font-size: 12px;\">"
        "★ 标出每一项里最好的名字（各个名字一样好的项不标）。评分和五格、三才以《康熙字典》笔划按五格剖象法"
        "计算，只供参考。</font></td></tr></table>\r\n</body>\r\n</html>\r\n"_gbk;
    return page;
}

}  // namespace lumivo
