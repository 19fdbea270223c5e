// lumivo-build-namedata: builds the reference data file (namedata.db) from the installed public
// sources (Unihan, OpenCC, Rime's Wubi table and word list, chinese-poetry, cnchar-data, pinyin-pro)
// and the team's own sources in data/. Run by the build; prints a coverage summary at its end.
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "build_report.h"
#include "character_table.h"
#include "chinese_converter.h"
#include "data_file_writer.h"
#include "file_input.h"
#include "form_decisions.h"
#include "generation/builtin_lists.h"
#include "gloss_table.h"
#include "kangxi_strokes.h"
#include "name_words.h"
#include "pinyin.h"
#include "pinyin_pro.h"
#include "poetry_tables.h"
#include "radical_form.h"
#include "rating_tables.h"
#include "reading_decisions.h"
#include "sound_tables.h"
#include "surname_forms.h"
#include "surname_table.h"
#include "team_sources.h"
#include "team_tables.h"
#include "text/characters.h"
#include "text/gbk.h"
#include "time/clock.h"
#include "traditional_candidates.h"
#include "unihan.h"
#include "utf8.h"
#include "variant_forms.h"
#include "word_explanations.h"
#include "wubi_codes.h"

namespace fs = std::filesystem;
using namespace lumivo::namedata;
using lumivo::BuiltinList;
using lumivo::Clock;
using lumivo::systemClock;

namespace {

// Printed to stdout for --help and to stderr for any malformed or incomplete command line.
const char* kUsage =
    "usage: lumivo-build-namedata --output FILE --data DIR --unicode DIR --opencc DIR --npm DIR --rime DIR\n"
    "  --output   the reference data file to write (written to a temporary file, then renamed)\n"
    "  --data     the repository's data/ folder (the team's own sources)\n"
    "  --unicode  Debian unicode-data's folder (Unihan_*.txt.bz2, CJKRadicals.txt)\n"
    "  --opencc   OpenCC's data folder (s2t.json, t2s.json, STCharacters.ocd2, hk2s.json, tw2s.json)\n"
    "  --npm      the folder the set-up unpacks the npm packages into (chinese-poetry, cnchar-data, "
    "pinyin-pro)\n"
    "  --rime     Rime's data folder (wubi86.dict.yaml, essay.txt)\n";

// Reports the message on stderr with the tool's prefix and returns exit status 1, so main can
// write return fail(...) at every failing step.
int fail(const std::string& message) {
    std::cerr << "namedata: " << message << "\n";
    return 1;
}

// An input that must exist before anything is read, with the package named in the error so the
// maintainer knows what to install.
struct Input {
    fs::path path;
    const char* package;
};

}  // namespace

// Runs in a fixed order: parse the options, check that every input exists, load the sources, check
// the team's decisions, then create the writer and write the tables. Nothing is written until all
// checks pass. Exit status 0 means written, 2 a usage error, and 1 any other failure.
int main(int argc, char** argv) {
    const Clock& clock = systemClock();
    const Clock::TimePoint started = clock.now();
    std::map<std::string, fs::path> options;
    // Each argument must be a "--name value" pair, stored without the dashes: "--output x.db" sets
    // options["output"]. A repeated name keeps its last value, and names beyond the six required
    // are stored but never read.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        }
        // A token without the leading dashes, or a name with no value after it, stops with the
        // usage text.
        if (a.rfind("--", 0) != 0 || i + 1 >= argc) {
            std::cerr << kUsage;
            return 2;
        }
        options[a.substr(2)] = argv[++i];
    }
    // The names are checked before the paths are read below, so the operator[] lookups there never
    // insert an empty path.
    for (const char* required : {"output", "data", "unicode", "opencc", "npm", "rime"}) {
        if (options.count(required) == 0) {
            std::cerr << kUsage;
            return 2;
        }
    }
    const fs::path unicode = options["unicode"], opencc = options["opencc"], npm = options["npm"],
                   rime = options["rime"], data = options["data"];
    const fs::path poetry = npm / "chinese-poetry", cnchar = npm / "cnchar-data",
                   pinyinPro = npm / "pinyin-pro";

    // Every installed input, with the package that brings it.
    const std::vector<Input> inputs = {
        {unicode / "Unihan_IRGSources.txt.bz2", "the Debian package unicode-data"},
        {unicode / "Unihan_RadicalStrokeCounts.txt.bz2", "the Debian package unicode-data"},
        {unicode / "Unihan_Readings.txt.bz2", "the Debian package unicode-data"},
        {unicode / "Unihan_Variants.txt.bz2", "the Debian package unicode-data"},
        {unicode / "Unihan_OtherMappings.txt.bz2", "the Debian package unicode-data"},
        {unicode / "CJKRadicals.txt", "the Debian package unicode-data"},
        {opencc / "s2t.json", "the Debian packages libopencc-dev and opencc"},
        {opencc / "t2s.json", "the Debian packages libopencc-dev and opencc"},
        {opencc / "STCharacters.ocd2", "the Debian package opencc"},
        {opencc / "hk2s.json", "the Debian packages libopencc-dev and opencc"},
        {opencc / "tw2s.json", "the Debian packages libopencc-dev and opencc"},
        {rime / "wubi86.dict.yaml", "the Debian package rime-data-wubi"},
        {rime / "essay.txt", "the Debian package rime-essay"},
        {poetry / ".complete", "the npm package chinese-poetry@2.0.1"},
        {cnchar / ".complete", "the npm package cnchar-data@1.1.0"},
        {pinyinPro / ".complete", "the npm package pinyin-pro@3.29.5"},
    };
    // Every input is checked before exiting, so one run reports all the missing files at once.
    bool missing = false;
    for (const Input& in : inputs) {
        std::error_code ec;
        if (!fs::exists(in.path, ec)) {
            std::cerr << "namedata: missing " << in.path.string() << ": it comes with " << in.package
                      << "; run scripts/setup to install it\n";
            missing = true;
        }
    }
    if (missing) return 1;

    // Shared by the loaders: each one sets it on failure, and the line after it hands it to fail.
    std::string error;
    // s2t and t2s serve the character table; t2s also serves the frequencies, variants, poetry and
    // surnames, while hk2s and tw2s are passed only to VariantForms as further routes to
    // simplified forms.
    std::optional<ChineseConverter> s2t = ChineseConverter::open((opencc / "s2t.json").string(), error);
    if (!s2t) return fail(error);
    std::optional<ChineseConverter> t2s = ChineseConverter::open((opencc / "t2s.json").string(), error);
    if (!t2s) return fail(error);
    std::optional<ChineseConverter> hk2s = ChineseConverter::open((opencc / "hk2s.json").string(), error);
    if (!hk2s) return fail(error);
    std::optional<ChineseConverter> tw2s = ChineseConverter::open((opencc / "tw2s.json").string(), error);
    if (!tw2s) return fail(error);
    // Read first because the decisions are moved into VariantForms; *variantDecisions is not used
    // after that.
    std::optional<std::map<std::string, std::string>> variantDecisions =
        readVariantDecisions(data / "poems" / "variants.tsv", error);
    if (!variantDecisions) return fail(error);
    std::optional<VariantForms> variants =
        VariantForms::load(unicode, *t2s, {&*hk2s, &*tw2s}, std::move(*variantDecisions), error);
    if (!variants) return fail(error);
    std::optional<Unihan> unihan = Unihan::load(unicode, error);
    if (!unihan) return fail(error);
    std::optional<RadicalForms> radicals =
        RadicalForms::load(unicode / "CJKRadicals.txt", cnchar / "draw", error);
    if (!radicals) return fail(error);
    std::optional<WubiCodes> wubi = WubiCodes::load(rime / "wubi86.dict.yaml", error);
    if (!wubi) return fail(error);
    std::optional<WordFrequencies> frequencies = WordFrequencies::load(rime / "essay.txt", *t2s, error);
    if (!frequencies) return fail(error);
    // Everything in the written file must be GBK-encodable; this filter is handed to the word
    // sources, and the same test appears inline in the rules below.
    auto gbkHoldable = [](std::string_view s) { return lumivo::gbkCanHold(s); };
    std::optional<TeamWords> teamWords = readTeamWords(data / "texts" / "words", gbkHoldable, error);
    if (!teamWords) return fail(error);
    // Built without a failure path; files it cannot read are counted in its explanation stats
    // rather than stopping the build.
    WordExplanations words(cnchar / "explanation", *frequencies, *teamWords, gbkHoldable);
    std::optional<TraditionalCandidates> candidates =
        TraditionalCandidates::load(opencc / "STCharacters.ocd2", *unihan, error);
    if (!candidates) return fail(error);
    std::optional<PinyinProReadings> readingOrder = PinyinProReadings::load(pinyinPro, error);
    if (!readingOrder) return fail(error);

    std::optional<CharacterValues> glosses = readGlosses(
        data / "texts" / "glosses", [](std::string_view s) { return lumivo::gbkCanHold(s); }, error);
    if (!glosses) return fail(error);
    // An empty list, whether the bzip2 file could not be read or no table was found in it, stops
    // the build.
    std::optional<std::string> otherMappings = readBzip2File(unicode / "Unihan_OtherMappings.txt.bz2");
    std::vector<std::string> standardList = otherMappings
                                                ? tableCharactersOf(*otherMappings, kStandardCharacterCount)
                                                : std::vector<std::string>{};
    if (standardList.empty())
        return fail((unicode / "Unihan_OtherMappings.txt.bz2").string() +
                    ": kTGH does not number the 8105 characters of the standard table");
    // The standard table decides which characters may borrow another form's gloss and which count
    // as standard in the character table.
    const std::set<std::string> standardCharacters(standardList.begin(), standardList.end());

    // Created before the exception files are read, because their readers record faulty lines in
    // the report rather than failing.
    BuildReport report;
    // Read before the rules are built, because the stroke callback in the rules looks up these
    // exceptions by reference.
    CharacterValues strokeExceptions =
        readStrokeExceptions(data / "strokes" / "kangxi-exceptions.tsv", report);
    CharacterValues elementExceptions = readElementExceptions(data / "elements" / "exceptions.tsv", report);

    // The team's decisions on forms are checked before anything is written: a decision that is
    // missing or does not fit stops the build with its file and line.
    FormRules rules{[&](const std::string& c) {
                        // A form is accepted only as a single code point, with a zero from
                        // soleCodePoint refused, that has a Unihan entry and that GBK holds.
                        char32_t cp = soleCodePoint(c);
                        return cp != 0 && unihan->find(cp) != nullptr && lumivo::gbkCanHold(c);
                    },
                    [&](const std::string& c) { return candidates->of(c); },
                    [&](const std::string& /*character*/, const std::string& form) {
                        // The team's count of a form stands (kangxi-exceptions.tsv).
                        if (auto it = strokeExceptions.values.find(form); it != strokeExceptions.values.end())
                            return std::stoi(it->second);
                        // Without an exception, the count comes from Unihan's numerology count of
                        // the form.
                        return numerologyStrokes(*unihan, soleCodePoint(form));
                    }};
    // Each decision file is read with the header columns it must have and checked against the
    // rules; any failure stops the build.
    std::optional<FormDecisions> traditionalForms = readFormDecisions(
        data / "strokes" / "traditional-forms.tsv", {"汉字", "繁体", "繁体笔画数", "说明"}, rules, error);
    if (!traditionalForms) return fail(error);
    std::optional<FormDecisions> surnameForms = readFormDecisions(
        data / "strokes" / "surname-forms.tsv", {"汉字", "字形", "笔画数", "说明"}, rules, error);
    if (!surnameForms) return fail(error);

    // Name characters come from the built-in lists, which are GBK text with commas between
    // entries, converted to UTF-8, and from the surname list.
    std::vector<std::string> surnameChars = surnameCharacters((data / "texts" / "surnames.tsv").string());
    std::vector<std::string> nameChars;
    for (BuiltinList list :
         {BuiltinList::MaleGivenChars, BuiltinList::FemaleGivenChars, BuiltinList::ClassicMaleNames,
          BuiltinList::ClassicFemaleNames, BuiltinList::ClassicMaleChars, BuiltinList::ClassicFemaleChars})
        for (const std::string& c : lumivo::splitCharacters(lumivo::builtinList(list)))
            if (c != ",") nameChars.push_back(lumivo::gbkToUtf8(c));
    nameChars.insert(nameChars.end(), surnameChars.begin(), surnameChars.end());
    // A name character with more than one traditional candidate must have a decision in
    // traditional-forms.tsv; the candidate list, e.g. "forms: A B", goes into the failure message.
    std::vector<std::string> ambiguous;
    for (const std::string& c : nameChars)
        if (candidates->of(c).size() > 1) ambiguous.push_back(c);
    auto candidateList = [&](const std::string& c) {
        std::string list = "forms:";
        for (const std::string& f : candidates->of(c)) list += " " + f;
        return list;
    };
    if (std::string missing = missingDecision(*traditionalForms, ambiguous, candidateList); !missing.empty())
        return fail(missing);
    // Every surname character needs a decision in surname-forms.tsv, whether or not it has several
    // candidates.
    if (std::string missing = missingDecision(
            *surnameForms, surnameChars,
            [](const std::string&) { return std::string("a character of a surname in surnames.tsv"); });
        !missing.empty())
        return fail(missing);

    // The decisions on readings are checked before anything is written, like the decisions above.
    auto entryOf = [&](const std::string& c) { return unihan->find(soleCodePoint(c)); };
    // The five callbacks are given in the order the struct declares them; a character without a
    // Unihan entry yields empty reading lists rather than a failure.
    ReadingRules readingRules{
        [&](const std::string& c) { return entryOf(c) != nullptr && lumivo::gbkCanHold(c); },
        [&](const std::string& c) { return readingOrder->of(c); },
        [&](const std::string& c) {
            const UnihanEntry* entry = entryOf(c);
            return orderedReadings(readingOrder->of(c),
                                   entry ? readingsOf(*entry) : std::vector<std::string>{});
        },
        [&](const std::string& c) {
            const UnihanEntry* entry = entryOf(c);
            return entry ? standardReadingsOf(*entry) : std::vector<std::string>{};
        },
        [&](const std::string& c) {
            const UnihanEntry* entry = entryOf(c);
            return entry ? xiandaiReadingsOf(*entry) : std::vector<std::string>{};
        }};
    std::optional<ReadingDecisions> readingDecisions =
        readReadingDecisions(data / "readings", readingRules, error);
    if (!readingDecisions) return fail(error);

    // The sound tables are checked before anything is written, like the decisions above.
    SoundTableRules soundRules{[&](const std::string& c) {
                                   char32_t cp = soleCodePoint(c);
                                   return cp != 0 && unihan->find(cp) != nullptr && lumivo::gbkCanHold(c);
                               },
                               [&](const std::string& c) {
                                   const UnihanEntry* entry = unihan->find(soleCodePoint(c));
                                   return orderedReadings(
                                       readingOrder->of(c),
                                       entry ? readingsOf(*entry) : std::vector<std::string>{});
                               }};
    std::optional<SoundTables> soundTables = readSoundTables(data, unicode, soundRules, error);
    if (!soundTables) return fail(error);
    // Characters listed as unfit in the sound tables are passed to the rating tables as a set.
    std::set<std::string> unfitCharacters;
    for (const UnfitLine& l : soundTables->unfit) unfitCharacters.insert(l.character);
    // The ratings cover the common-character table, whose rare characters GBK may not hold: the writer
    // leaves those rows out and counts them.
    auto inUnihan = [&](const std::string& c) {
        char32_t cp = soleCodePoint(c);
        return cp != 0 && unihan->find(cp) != nullptr;
    };
    std::optional<RatingTables> ratingTables = readRatingTables(data, inUnihan, unfitCharacters, error);
    if (!ratingTables) return fail(error);

    // Created only after every check has passed, so a faulty decision file never starts an output
    // file.
    std::unique_ptr<DataFileWriter> writer = DataFileWriter::create(options["output"], error);
    if (!writer) return fail(error);
    writeCharacterTable(
        {*unihan, *s2t, *t2s, *radicals, *wubi, words, *glosses, strokeExceptions, elementExceptions,
         *traditionalForms, *readingOrder, *readingDecisions, standardCharacters},
        *writer, report);
    writeSurnameFormTable(*surnameForms, *writer, report);
    writeSoundTables(*soundTables, *writer, report);
    writeRatingTables(*ratingTables, *writer, report);
    writeNameWords(*frequencies, *writer, report);
    writeThreeTalentTable(data, *writer, report);
    writeNumberTable(data, *writer, report);
    writeEnglishNameTable(data, *writer, report);
    // The only table writer that can fail; its error stops the build before finish is called.
    if (!writePoetryTables({poetry / "dist", *t2s, *variants, data / "poems"}, *writer, report, error))
        return fail(error);
    writeArticleTables(data, *writer, report);
    writeSurnameTable(poetry / "dist" / "mengxue" / "baijiaxing.json", data / "texts" / "surnames.tsv", *t2s,
                      *writer, report);

    // A failed finish returns 1 before the summary is printed.
    if (!writer->finish(error)) return fail(error);
    report.print(std::cout);
    // Elapsed time since the start, in seconds, measured with the same clock as the start time.
    double seconds = std::chrono::duration<double>(clock.now() - started).count();
    std::cout << "namedata: wrote " << options["output"].string() << " in " << seconds << " s; "
              << report.skippedTotal() << " source records or values left out (see above)\n";
    return 0;
}
