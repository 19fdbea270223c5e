/*
 * Builds the ND_CNWord character table, one row per Unihan code point that GBK holds and whose
 * entry, or the entry of the unified ideograph it stands for, has a total stroke count. A first
 * pass collects the rows. A second pass fills each row's traditional form and its count, its
 * readings, its element, its Wubi code and its basic gloss, while Counts tallies each choice.
 * Radical forms are then assigned for all rows in one batch, the rows are written with ids from 1,
 * and the rows whose sound gives another element go to the ND_读音五行 side table. The tallies become
 * coverage notes in the BuildReport.
 */
#include "character_table.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <set>

#include "build_report.h"
#include "chinese_converter.h"
#include "data_file_writer.h"
#include "five_elements.h"
#include "form_decisions.h"
#include "gloss_table.h"
#include "kangxi_strokes.h"
#include "pinyin.h"
#include "pinyin_pro.h"
#include "radical_form.h"
#include "text/gbk.h"
#include "unihan.h"
#include "utf8.h"
#include "word_explanations.h"
#include "wubi_codes.h"

namespace lumivo::namedata {
namespace {

// The table name, used both for the rows written and for every report note and skip.
const std::string kTable = "ND_CNWord";

// Wraps gbkCanHold as a plain function so that it can be handed to the radical assignment.
bool holdable(std::string_view utf8) {
    return gbkCanHold(utf8);
}

// Puts the separator only between items: {"a","b"} with "," gives "a,b", and an empty list gives
// "".
std::string joined(const std::vector<std::string>& items, const char* separator) {
    std::string out;
    for (const std::string& s : items) {
        if (!out.empty()) out += separator;
        out += s;
    }
    return out;
}

// A zero whole gives "0%" and avoids dividing by zero; otherwise one decimal is shown, e.g. 3 of 8
// gives "37.5%".
std::string percent(size_t part, size_t whole) {
    if (whole == 0) return "0%";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f%%",
                  100.0 * static_cast<double>(part) / static_cast<double>(whole));
    return buffer;
}

// One output row. The first pass sets only code and character; the fields are filled in over the
// second pass, and radical and detailed only just before the row is written.
struct Row {
    char32_t code = 0;
    std::string character, traditional;
    int simplifiedStrokes = 0, traditionalStrokes = 0;
    std::string pinyin1, pinyin2, initial, final, radical, element, wubi, basic, detailed;
    std::string soundElement, elementBasis;  // set only where the sound rule gives another element
};

// Tallies of how each row's values were chosen; they feed only the report notes at the end.
struct Counts {
    size_t traditionalDiffers = 0, traditionalOutsideGbk = 0, traditionalDecided = 0;
    size_t readingOrderFromPackage = 0, mainReadingChanged = 0, mainReadingByTeam = 0,
           mainReadingByStandard = 0, keptReadings = 0;
    size_t strokesFromRadical = 0, strokesFromTotal = 0, numerals = 0, strokeExceptions = 0;
    size_t noReading = 0, readingsDropped = 0, unihanOnlyLeft = 0, unusedLeft = 0, notModernLeft = 0;
    size_t elementException = 0, elementRadical = 0, elementSound = 0, elementStrokes = 0, otherBySound = 0;
    size_t wubi = 0, glossTeam = 0, glossBorrowed = 0, glossEnglish = 0, glossNone = 0,
           gb2312WithoutGloss = 0, standardWithoutGloss = 0, definitionsDropped = 0,
           definitionOfTraditional = 0;
    size_t fromCompatibility = 0;
};

// The Unihan entry a character's data come from: its own, or for a compatibility ideograph the
// entry of the unified ideograph it stands for.
const UnihanEntry* entryFor(const Unihan& unihan, char32_t& cp, Counts& counts) {
    // The entry serves itself unless it lacks a total stroke count and has a compatibility
    // variant. In that case the text after the variant's first two characters is read as
    // hexadecimal, and the unified entry is used only if it parses and has a stroke count; cp is
    // then rewritten to the unified code point so that the caller reads the same entry again. Any
    // other case returns the character's own entry, which may be null.
    const UnihanEntry* e = unihan.find(cp);
    if (e != nullptr && e->totalStrokes.empty() && e->compatibilityVariant.size() > 2) {
        std::string_view hex = std::string_view(e->compatibilityVariant).substr(2);
        unsigned unified = 0;
        auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), unified, 16);
        const UnihanEntry* u = ec == std::errc() ? unihan.find(static_cast<char32_t>(unified)) : nullptr;
        if (u != nullptr && !u->totalStrokes.empty()) {
            counts.fromCompatibility++;
            cp = unified;
            return u;
        }
    }
    return e;
}

}  // namespace

// True only for a character that GBK writes in two bytes within GB2312's hanzi region: lead byte
// B0 to F7, trail byte A1 to FE. Any conversion that is not two bytes long gives false.
bool isGb2312Hanzi(const std::string& utf8Character) {
    std::string gbk = utf8ToGbk(utf8Character);
    if (gbk.size() != 2) return false;
    auto lead = static_cast<unsigned char>(gbk[0]), trail = static_cast<unsigned char>(gbk[1]);
    // Level 1 ends at D7F9: the five places after it are empty in GB2312.
    return lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE && !(lead == 0xD7 && trail >= 0xFA);
}

// Prefixes the borrowed gloss with a sentence saying that the character is the same as its
// standard form, so that a reader knows whose gloss follows.
std::string borrowedGloss(const std::string& character, const std::string& standard,
                          const std::string& gloss) {
    return "“" + character + "”同“" + standard + "”。" + gloss;
}

// Always begins with the note that no Chinese gloss exists; the English definition is appended,
// labelled as English, only when there is one.
std::string basicWithoutGloss(const std::string& englishDefinition) {
    std::string out = "暂无中文释义。";
    if (!englishDefinition.empty()) out += "（英文释义）" + englishDefinition;
    return out;
}

void writeCharacterTable(const CharacterSources& src, DataFileWriter& writer, BuildReport& report) {
    // The characters: every Unihan entry with data whose character GBK holds.
    std::vector<Row> rows;
    std::vector<char32_t> dataOf;  // the code point whose Unihan entry serves the row
    Counts counts;
    // Rows follow the order of codePoints(); the id written for a row is its index plus one.
    for (char32_t cp : src.unihan.codePoints()) {
        std::string ch = utf8Of(cp);
        if (!gbkCanHold(ch)) continue;
        char32_t source = cp;
        const UnihanEntry* e = entryFor(src.unihan, source, counts);
        // A character whose entry, even after the compatibility lookup, has no total stroke count
        // gets no row.
        if (e == nullptr || e->totalStrokes.empty()) continue;
        Row r;
        r.code = cp;
        r.character = ch;
        rows.push_back(std::move(r));
        // dataOf runs parallel to rows: dataOf[i] is the code point whose entry serves rows[i],
        // which differs from rows[i].code for a compatibility ideograph.
        dataOf.push_back(source);
    }

    // Traditional forms: OpenCC's first candidate. The characters go through the converter in one
    // text, one per line, so that no two of them form a phrase.
    std::string all;
    // Every character ends with a newline, so three rows "a\nb\nc\n" split into four pieces, the
    // last one empty; that is why the alignment tests expect rows + 1. If the converter changes
    // the line count, each character is converted on its own below.
    for (const Row& r : rows) all += r.character + "\n";
    std::string traditionalText = src.toTraditional.convert(all);
    std::vector<std::string_view> converted = splitAt(traditionalText, '\n');
    bool aligned = converted.size() == rows.size() + 1;
    std::string simplifiedText = src.toSimplified.convert(all);
    std::vector<std::string_view> simplified = splitAt(simplifiedText, '\n');
    bool simplifiedAligned = simplified.size() == rows.size() + 1;

    std::vector<RadicalItem> radicalItems;
    radicalItems.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        Row& r = rows[i];
        // The entry is taken from dataOf and not from r.code, so a compatibility ideograph reads
        // its unified entry; pass one ensured that this entry exists.
        const UnihanEntry& e = *src.unihan.find(dataOf[i]);

        // 繁体 and the numerology count of the traditional form.
        std::string t = aligned ? std::string(converted[i]) : src.toTraditional.convert(r.character);
        // A conversion that does not give a single code point falls back to the character itself.
        char32_t traditional = soleCodePoint(t);
        if (traditional == 0) traditional = r.code;
        // The team's decision replaces OpenCC's candidate; its form was checked when it was read.
        const FormDecision* decided = src.traditionalForms.find(r.character);
        if (decided != nullptr) {
            traditional = soleCodePoint(decided->form);
            counts.traditionalDecided++;
        }
        if (traditional != r.code) counts.traditionalDiffers++;
        r.traditional = utf8Of(traditional);
        // Only the written form falls back to the character; the variable traditional keeps the
        // code point, so the counts below still use the traditional form.
        if (!gbkCanHold(r.traditional)) {
            counts.traditionalOutsideGbk++;
            r.traditional = r.character;
        }
        r.simplifiedStrokes = src.unihan.totalStrokes(dataOf[i]);
        // When the traditional form is the character itself, dataOf is counted so that a
        // compatibility ideograph uses its unified entry; a zero count for the traditional form
        // falls back to the character's own data.
        KangxiCount k = kangxiCount(src.unihan, traditional == r.code ? dataOf[i] : traditional);
        if (k.strokes == 0) k = kangxiCount(src.unihan, dataOf[i]);
        r.traditionalStrokes = k.strokes;
        (k.fromRadical ? counts.strokesFromRadical : counts.strokesFromTotal)++;
        // A numeral's count is replaced by its value.
        if (auto value = numeralValue(r.code)) {
            r.traditionalStrokes = *value;
            counts.numerals++;
        }
        // A decision on a count belongs to the form counted, so a character and its traditional
        // form always agree (梦 counts as 夢).
        if (auto it = src.strokeExceptions.values.find(utf8Of(traditional));
            it != src.strokeExceptions.values.end()) {
            r.traditionalStrokes = std::stoi(it->second);
            counts.strokeExceptions++;
        }
        // A decision names its form and the count of that form together (checked when it was read).
        if (decided != nullptr) r.traditionalStrokes = decided->strokes;

        // Readings.
        std::vector<std::string> unihanReadings = readingsOf(e);
        // Each unused reading listed for the character removes at most one matching entry from
        // pinyin-pro's list; a listed reading that the package lacks is passed over without being
        // counted.
        std::vector<std::string> packageReadings = src.readingOrder.of(r.character);
        if (auto it = src.readings.unused.find(r.character); it != src.readings.unused.end())
            for (const std::string& unused : it->second) {
                auto at = std::find(packageReadings.begin(), packageReadings.end(), unused);
                if (at == packageReadings.end()) continue;
                packageReadings.erase(at);
                counts.unusedLeft++;
            }
        if (!packageReadings.empty()) counts.readingOrderFromPackage++;
        std::string teamMain;
        if (auto it = src.readings.main.find(r.character); it != src.readings.main.end())
            teamMain = it->second;
        // pinyin-pro lists the readings in use today; Unihan adds old dictionaries' readings that no
        // parent would say (帆 fán, 琳 shú), so it speaks only for characters the package lacks.
        std::vector<std::string> ordered = orderedReadings(
            packageReadings, packageReadings.empty() ? unihanReadings : std::vector<std::string>{}, teamMain);
        // Counts Unihan readings dropped only when the package supplied the order; otherwise
        // Unihan's readings are the ones used.
        if (!packageReadings.empty())
            for (const std::string& u : unihanReadings)
                if (std::find(ordered.begin(), ordered.end(), u) == ordered.end()) counts.unihanOnlyLeft++;
        if (!teamMain.empty() && !ordered.empty() && ordered.front() == teamMain) counts.mainReadingByTeam++;
        std::vector<std::string> readings;
        // A reading is kept only if GBK can write it and plainPinyin gives it a non-empty form;
        // one that fails is counted as dropped.
        for (std::string& reading : ordered) {
            if (gbkCanHold(reading) && !plainPinyin(reading).empty())
                readings.push_back(std::move(reading));
            else
                counts.readingsDropped++;
        }
        // The name reading is one the standard's dictionary gives where it holds the character (玟 wén,
        // not mín; 簿 bù, not bó): its first toned reading in the order above. Where the standard gives
        // only the neutral tone (裳 shang of 衣裳), a name takes 现代汉语词典's toned reading (霓裳 cháng).
        const std::vector<std::string> ofStandard = standardReadingsOf(e);
        // Keeps the readings that are not in the neutral tone, in their order.
        auto toned = [](const std::vector<std::string>& from) {
            std::vector<std::string> out;
            std::copy_if(from.begin(), from.end(), std::back_inserter(out),
                         [](const std::string& reading) { return !isNeutralTone(reading); });
            return out;
        };
        std::vector<std::string> nameReadings = toned(ofStandard);
        // The fallback applies only when the standard lists the character but gives it neutral
        // tones alone; a character the standard lacks keeps nameReadings empty, so no reading is
        // moved.
        if (nameReadings.empty() && !ofStandard.empty()) nameReadings = toned(xiandaiReadingsOf(e));
        auto isNameReading = [&](const std::string& reading) {
            return std::find(nameReadings.begin(), nameReadings.end(), reading) != nameReadings.end();
        };
        // Only without a team main reading, and only when the first reading is neither among the
        // standard's readings nor a name reading. The first name reading is then moved to the
        // front and the others keep their order: [a, b, c] with b as the first name reading
        // becomes [b, a, c].
        if (teamMain.empty() && !readings.empty() && !nameReadings.empty() &&
            std::find(ofStandard.begin(), ofStandard.end(), readings.front()) == ofStandard.end() &&
            !isNameReading(readings.front())) {
            auto first = std::find_if(readings.begin(), readings.end(), isNameReading);
            if (first != readings.end()) {
                std::rotate(readings.begin(), first, first + 1);
                counts.mainReadingByStandard++;
            }
        }
        // Compared with Unihan's first reading whatever the cause, so team and standard changes
        // are counted here too.
        if (!unihanReadings.empty() && !readings.empty() && readings.front() != unihanReadings.front())
            counts.mainReadingChanged++;
        // A second reading is offered to a parent only where a modern dictionary gives it (通用规范汉字
        // 字典, or 现代汉语词典 for a character the standard lacks) or the team keeps it for names (晟
        // shèng): old dictionaries' readings (弥 mǐ, 泽 shì) are not said today.
        std::vector<std::string> modern = modernReadingsOf(e);
        // Kept readings only widen the modern list; they never add a reading the character lacks.
        if (auto it = src.readings.kept.find(r.character); it != src.readings.kept.end()) {
            modern.insert(modern.end(), it->second.begin(), it->second.end());
            counts.keptReadings += it->second.size();
        }
        // Walks from the back so that an erase shifts only entries already checked; index 0 is
        // never visited, so the main reading stays even if no modern dictionary gives it.
        for (size_t i = readings.size(); i-- > 1;)
            if (std::find(modern.begin(), modern.end(), readings[i]) == modern.end()) {
                readings.erase(readings.begin() + static_cast<std::ptrdiff_t>(i));
                counts.notModernLeft++;
            }
        if (readings.empty()) {
            counts.noReading++;
        } else {
            // pinyin1 is the plain form of the main reading; pinyin2 lists every kept reading,
            // comma-joined, main reading first; initial and final come from the plain form.
            r.pinyin1 = plainPinyin(readings.front());
            r.pinyin2 = joined(readings, ",");
            SyllableParts parts = splitSyllable(r.pinyin1);
            r.initial = parts.initial;
            r.final = parts.final;
        }

        // The radical is taken from the serving entry; a missing one becomes a default
        // RadicalStroke. radicalItems runs parallel to rows, and its form is filled later by
        // assign.
        std::optional<RadicalStroke> own = src.unihan.radicalStroke(dataOf[i], /*kangXiFirst=*/false);
        radicalItems.push_back({r.character, own.value_or(RadicalStroke{}), {}});

        // 五行属性: exception list, radical meaning, initial sound, and for a character without a
        // reading the digit of its stroke count. Where the meaning decided and the sound rule of the
        // naming tables gives another element, that one is kept beside it for the pages.
        std::string basis;
        // The exception list and the radical count as decisions by meaning; the initial and the
        // stroke digit do not, and only a decision by meaning with a reading can record another
        // element by sound.
        bool byMeaning = true;
        if (auto it = src.elementExceptions.values.find(r.character);
            it != src.elementExceptions.values.end()) {
            r.element = it->second;
            counts.elementException++;
        } else if (std::string byRadical = own ? elementOfRadical(own->radical) : ""; !byRadical.empty()) {
            r.element = byRadical;
            basis = "字从" + meaningRadicalName(own->radical);
            counts.elementRadical++;
        } else if (!readings.empty()) {
            byMeaning = false;
            r.element = elementOfInitial(r.initial);
            counts.elementSound++;
        } else {
            byMeaning = false;
            r.element = elementOfStrokes(r.traditionalStrokes);
            counts.elementStrokes++;
        }
        if (byMeaning && !readings.empty()) {
            // Recorded only when the sound gives a different element, e.g. a radical giving one
            // element and the initial another; the basis is empty when the exception list decided.
            if (std::string bySound = elementOfInitial(r.initial); bySound != r.element) {
                r.soundElement = bySound;
                r.elementBasis = basis;
                counts.otherBySound++;
            }
        }

        // The Wubi code is looked up by the row's own code point, not by the serving one.
        r.wubi = src.wubi.of(r.code);
        if (!r.wubi.empty()) counts.wubi++;

        // 基本解释: the team's gloss; for an old or traditional form outside the standard table, the gloss
        // of its one standard form; else a Chinese note, with Unihan's English definition labelled as such.
        auto gloss = src.glosses.values.find(r.character);
        std::string standard = r.character;
        if (gloss == src.glosses.values.end() && src.standardCharacters.count(r.character) == 0) {
            std::string opencc =
                simplifiedAligned ? std::string(simplified[i]) : src.toSimplified.convert(r.character);
            std::vector<std::string> variants;
            for (char32_t v : src.unihan.simplifiedVariants(r.code)) variants.push_back(utf8Of(v));
            std::string form = glossSource(r.character, opencc, variants, [&](const std::string& f) {
                return src.standardCharacters.count(f) != 0 && src.glosses.values.count(f) != 0;
            });
            if (!form.empty()) {
                standard = form;
                gloss = src.glosses.values.find(standard);
            }
        }
        // A borrowed gloss is marked by standard differing from the character; a character's own
        // team gloss keeps standard equal to it.
        if (gloss != src.glosses.values.end() && standard != r.character) {
            r.basic = borrowedGloss(r.character, standard, gloss->second);
            counts.glossBorrowed++;
        } else if (gloss != src.glosses.values.end()) {
            r.basic = gloss->second;
            counts.glossTeam++;
        } else {
            // Unihan defines many simplified characters only under their traditional form.
            const UnihanEntry* defined = &e;
            // Used only when the character's own entry has no definition and its traditional form
            // differs and has one.
            if (defined->definition.empty() && traditional != r.code) {
                if (const UnihanEntry* t = src.unihan.find(traditional);
                    t != nullptr && !t->definition.empty()) {
                    defined = t;
                    counts.definitionOfTraditional++;
                }
            }
            // These two counts cover only the rows that end up without a Chinese gloss.
            if (isGb2312Hanzi(r.character)) counts.gb2312WithoutGloss++;
            if (src.standardCharacters.count(r.character) != 0) counts.standardWithoutGloss++;
            // An English definition that GBK cannot write is dropped, and the row gets the note
            // alone.
            if (!defined->definition.empty() && gbkCanHold(defined->definition)) {
                r.basic = basicWithoutGloss(defined->definition);
                counts.glossEnglish++;
            } else {
                if (!defined->definition.empty()) counts.definitionsDropped++;
                r.basic = basicWithoutGloss("");
                counts.glossNone++;
            }
        }
    }

    // Assigned once for all rows after the loop, since radicals.assign takes the whole list and
    // fills each item's form.
    RadicalFormStats radicalStats = src.radicals.assign(radicalItems, holdable);
    ExplanationStats explanationStats;
    size_t noRadical = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        Row& r = rows[i];
        r.radical = radicalItems[i].form;
        if (r.radical.empty()) noRadical++;
        // The detailed explanation is built while the rows are written, and explanationStats
        // gathers its counts for the notes.
        r.detailed = src.words.forCharacter(r.character, explanationStats);
        // The cells follow the table's column order, with ids from 1 matching the row order.
        std::vector<Cell> row = {static_cast<int64_t>(i + 1),
                                 static_cast<int64_t>(r.code),
                                 r.character,
                                 r.character,
                                 r.traditional,
                                 static_cast<int64_t>(r.simplifiedStrokes),
                                 static_cast<int64_t>(r.traditionalStrokes),
                                 r.pinyin1,
                                 r.pinyin2,
                                 r.initial,
                                 r.final,
                                 r.radical,
                                 r.element,
                                 r.wubi,
                                 r.basic,
                                 r.detailed};
        writer.insert(kTable, row, report, "character");
    }
    // The side table numbers its own rows from 1, in the same order as the character rows.
    int64_t soundId = 0;
    for (const Row& r : rows)
        if (!r.soundElement.empty())
            writer.insert("ND_读音五行", {++soundId, r.character, r.soundElement, r.elementBasis}, report);

    // The rest turns the tallies into report notes; n is the number of rows written.
    size_t n = rows.size();
    report.note(kTable, "繁体: " + std::to_string(counts.traditionalDiffers) +
                            " characters have another traditional form (OpenCC or the team's decision), " +
                            std::to_string(counts.traditionalDecided) + " decided by the team; " +
                            std::to_string(counts.traditionalOutsideGbk) +
                            " forms outside GBK were replaced by the character itself");
    report.note(kTable, "繁体笔画数: " + std::to_string(counts.strokesFromRadical) +
                            " from radical + residual strokes, " + std::to_string(counts.strokesFromTotal) +
                            " from total strokes (no radical data), " + std::to_string(counts.numerals) +
                            " numerals by value, " + std::to_string(counts.strokeExceptions) +
                            " from the exception list");
    report.note(
        kTable,
        "拼音: " + std::to_string(n - counts.noReading) + " characters with a reading (" +
            percent(n - counts.noReading, n) + "), " + std::to_string(counts.readingsDropped) +
            " readings left out (GBK cannot write them), " + std::to_string(counts.unihanOnlyLeft) +
            " readings of Unihan alone left out (pinyin-pro lists the character without them), " +
            std::to_string(counts.unusedLeft) + " of pinyin-pro left out by unused-readings.tsv, " +
            std::to_string(counts.notModernLeft) +
            " other readings left out (kTGHZ2013, or kXHC1983 where it lacks the character, does not give "
            "them), " +
            std::to_string(counts.keptReadings) + " kept by kept-readings.tsv");
    report.note(kTable,
                "拼音 order: " + std::to_string(counts.readingOrderFromPackage) +
                    " characters in pinyin-pro's order, the rest in Unihan's; main reading changed from "
                    "Unihan's first for " +
                    std::to_string(counts.mainReadingChanged) + " (" +
                    std::to_string(counts.mainReadingByTeam) + " by the team's main-reading list, " +
                    std::to_string(counts.mainReadingByStandard) + " to the first reading kTGHZ2013 gives)");
    report.note(kTable, "五行属性: every row; " + std::to_string(counts.elementException) +
                            " exception list, " + std::to_string(counts.elementRadical) + " by radical, " +
                            std::to_string(counts.elementSound) + " by initial, " +
                            std::to_string(counts.elementStrokes) + " by stroke digit (no reading); " +
                            std::to_string(counts.otherBySound) +
                            " of those by meaning have another by sound");
    report.note(kTable, "部首: " + std::to_string(n - noRadical) + " rows; form read from stroke data for " +
                            std::to_string(radicalStats.fromStrokeData) + ", usual form of the radical for " +
                            std::to_string(radicalStats.fromMajority));
    report.note(kTable, "基本解释: " + std::to_string(counts.glossTeam) + " team glosses, " +
                            std::to_string(counts.glossBorrowed) +
                            " old or traditional forms with the gloss of their standard form; " +
                            std::to_string(counts.gb2312WithoutGloss) + " GB2312 and " +
                            std::to_string(counts.standardWithoutGloss) +
                            " standard-table characters still without one; " + "no Chinese gloss: " +
                            std::to_string(counts.glossEnglish) + " with the labelled English definition (" +
                            std::to_string(counts.definitionOfTraditional) +
                            " of them given for the traditional form), " + std::to_string(counts.glossNone) +
                            " with the note alone (" + std::to_string(src.glosses.values.size()) +
                            " glosses read from " + std::to_string(src.glosses.files) + " files)");
    report.note(kTable,
                "详细解释: " + std::to_string(explanationStats.characters) + " characters, " +
                    std::to_string(explanationStats.words) + " words; " +
                    std::to_string(explanationStats.droppedWords) + " words left out (GBK), " +
                    std::to_string(explanationStats.unreadableFiles) + " unreadable files; " +
                    std::to_string(explanationStats.teamWords) + " words from the team's table, " +
                    std::to_string(explanationStats.words - explanationStats.teamWords) +
                    " from the source, " + std::to_string(explanationStats.uncommonWords) +
                    " source words too rare to show, " + std::to_string(explanationStats.historicalWords) +
                    " of the historical dictionary, " + std::to_string(explanationStats.firstSenseUnsound) +
                    " whose first sense fails the checks");
    report.note(kTable,
                "详细解释 order: " + std::to_string(explanationStats.termWords) +
                    " source words read as terms or encyclopedia entries, put after the everyday words (" +
                    std::to_string(explanationStats.termWordsShown) + " still shown), " +
                    std::to_string(explanationStats.obsoleteWords) +
                    " whose first sense is an old usage, likewise (" +
                    std::to_string(explanationStats.obsoleteWordsShown) + " still shown); " +
                    std::to_string(explanationStats.headWordsLeftOut) +
                    " characters not listed as their own word beside other words");
    std::string unsound;
    // Joins each reason with its count, e.g. "3 a, 2 b"; the note is added even when no reason was
    // counted.
    for (const auto& [why, count] : explanationStats.unsoundSenses)
        unsound += (unsound.empty() ? "" : ", ") + std::to_string(count) + " " + why;
    report.note(kTable, "详细解释 strict checks, source senses left out: " + unsound);
    const CleaningStats& cleaning = explanationStats.cleaning;
    report.note(kTable, "详细解释 cleaning: " + std::to_string(cleaning.straySymbolEntries) +
                            " entries dropped for stray symbols or Latin letters, " +
                            std::to_string(cleaning.emptyEntries) + " with no sense left; senses dropped: " +
                            std::to_string(cleaning.selfReferences) + " self-references, " +
                            std::to_string(cleaning.measurements) +
                            " measured ranges that may have lost a decimal point; " +
                            std::to_string(cleaning.examplesDropped) +
                            " senses lost their glued examples (placeholder ～/ㄧ or a lost colon)");
    report.note(kTable, "五笔: " + std::to_string(counts.wubi) + " rows (" + percent(counts.wubi, n) + ")");
    if (counts.fromCompatibility > 0)
        report.note(kTable, std::to_string(counts.fromCompatibility) +
                                " compatibility ideographs take the data of their unified ideograph");
    // Team glosses for characters that got no row are counted as skipped; skipped ignores a zero
    // count.
    std::set<std::string> written;
    for (const Row& r : rows) written.insert(r.character);
    size_t unused = 0;
    for (const auto& [ch, gloss] : src.glosses.values)
        if (written.count(ch) == 0) unused++;
    report.skipped(kTable, "glosses for a character that has no row (outside GBK or Unihan)", unused);
}

}  // namespace lumivo::namedata
