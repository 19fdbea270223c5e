// lumivo-cli generate: runs one generation job without windows and prints the finished list.
#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

#include "cli/cli_common.h"
#include "generation/export.h"
#include "generation/generation_job.h"
#include "generation/job_control.h"
#include "rating/shortlist.h"
#include "refdata/reference_store.h"
#include "text/characters.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo::cli {
namespace {

// Keeps what the job shows; notices are printed as notes and closed at once.
class PrintingSink : public GenerationSink {
  public:
    // Without a window there is no progress to show, so the job's start, mode, ready, first-row
    // and finish callbacks do nothing. Only the finished results kept in the fields below reach
    // the output.
    void jobStarted(NamingMode) override {}
    void modeStarted(NamingMode) override {}
    void namesReady(NamingMode) override {}
    void firstRowListed(NamingMode) override {}
    void jobFinished(NamingMode, JobOutcome) override {}
    // The notice goes to standard error, which keeps standard output for the name list alone.
    // closed runs at once, as though the notice had been dismissed straight away.
    void showNotice(const JobNotice& notice, std::function<void()> closed) override {
        std::cerr << "lumivo-cli: " << out(noticeText(notice)) << "\n";
        closed();
    }
    // Batches that arrive part-way through are dropped. The finished list comes through
    // replaceRows, which assigns rather than appends, so only the rows of its last call remain.
    void appendRows(ResultList, std::vector<NameCandidate>) override {}
    bool showsBatches() const override { return false; }
    void replaceRows(ResultList, std::vector<NameCandidate> finished) override { rows = std::move(finished); }
    // English rows pile up across calls, in the order they arrive.
    void appendEnglishRows(std::vector<EnglishNameRow> more) override {
        english.insert(english.end(), more.begin(), more.end());
    }
    // Each call replaces the classic text; only the last text is kept.
    void setClassicText(const std::string& text) override { classic = text; }

    // runGenerate reads these after runGenerationJob returns and uses one of them by mode: classic
    // for Classic, english for English, rows for every other mode.
    std::vector<NameCandidate> rows;
    std::vector<EnglishNameRow> english;
    std::string classic;
};

// This map both checks the --mode word and turns it into the mode. The word stays UTF-8, as typed.
const std::map<std::string, NamingMode> kModes = {
    {"high-score", NamingMode::HighScore}, {"super-lucky", NamingMode::SuperLucky},
    {"classic", NamingMode::Classic},      {"combination", NamingMode::Combination},
    {"pet", NamingMode::PetName},          {"english", NamingMode::English},
    {"poetry", NamingMode::Poetry},
};

const char* kUsage =
    "usage: lumivo-cli generate --mode MODE --family 张 [--sex 男|女] [--length 1|2] [--seed N] ...\n"
    "  MODE: high-score super-lucky classic combination pet english poetry\n"
    "  --fix-second 志 | --fix-third 强       a generation character (high-score, combination, poetry)\n"
    "  --second ELEMENTS --third ELEMENTS      super-lucky: tick a position row with these elements "
    "(金木水火土)\n"
    "  --must ELEMENTS --must-not ELEMENTS    super-lucky: tick an all-characters row with these elements\n"
    "                                         (without any of these four: --must 金木水火土, as the page "
    "starts)\n"
    "  --chars TEXT                           combination: the characters to combine\n"
    "  --style AA|小A|A儿|阿A                 pet: the pet-name style\n"
    "  --given 明 [--english-style 1|2|3]     english: the Chinese given name and the style\n"
    "  --avoid-unfit                          skip names that sound like a bad word or hold a character of\n"
    "                                         unfit meaning (排除谐音不雅、字义不佳的名字)\n"
    "  --with-rating                          a last column with each name's 名字评价 (优 良 中 差)\n"
    "  --shortlist N                          print the first N names of the run's 精选 instead of its list\n"
    "  --complement Y M D H                   super-lucky: only names with a given-name character of an\n"
    "                                         element the birth chart of that moment lacks\n"
    "  --favour Y M D H                       super-lucky: only names with a given-name character of an\n"
    "                                         element of that chart's 喜用神 (按喜用神选字)\n";

// Sets the element boxes of a filter row from a text of element characters.
bool setRow(ElementFilterRow& row, const std::string& elementsUtf8) {
    // Each element character is looked for once; its first occurrence is marked and erased from
    // rest. Anything left over means an unknown character or a repeat. For "木火", rest becomes
    // empty and the call returns true. For "金水金", the first 金 and the 水 are erased and "金" is
    // left, so it returns false.
    static const char* names[] = {"金", "木", "水", "火", "土"};
    // The row is ticked before the text is looked at, so an empty text yields a ticked row with no
    // element set and returns true.
    row.rowChecked = true;
    std::string rest = elementsUtf8;
    for (int i = 0; i < 5; ++i) {
        size_t at = rest.find(names[i]);
        if (at == std::string::npos) continue;
        row.elements[static_cast<size_t>(i)] = true;
        rest.erase(at, std::string(names[i]).size());
    }
    return rest.empty();
}

}  // namespace

// Options fill a GenerationRequest, which is then checked. The store is loaded next, and the
// poetry mode reads its poem from that store. The job then runs into PrintingSink, and the sink's
// results are printed in the form the mode asks for.
int runGenerate(const Context& context) {
    GenerationRequest request;
    // Unless --sex or --length say otherwise, a run is for a boy with a two-character given name.
    request.sex = "男"_gbk;
    request.givenLength = 2;
    std::optional<std::string> mode, poemAuthor, poemTitle;
    bool charsGiven = false;
    std::optional<size_t> shortlist;
    bool withRating = false;
    const auto& a = context.args;
    for (size_t i = 0; i < a.size(); ++i) {
        const std::string& option = a[i];
        // This takes the next argument as the option's value and moves i past it. It returns false
        // when the option is the last argument.
        auto value = [&](std::string& into) {
            if (i + 1 >= a.size()) return false;
            into = a[++i];
            return true;
        };
        std::string v;
        // Options that take no value, or more than one, are handled here before the one-value path
        // below.
        if (option == "--poem") {
            if (i + 2 >= a.size()) return fail("--poem needs AUTHOR and TITLE");
            poemAuthor = a[++i];
            poemTitle = a[++i];
            continue;
        }
        if (option == "--with-rating") {
            withRating = true;
            continue;
        }
        if (option == "--avoid-unfit") {
            request.avoidUnfit = true;
            continue;
        }
        if (option == "--complement" || option == "--favour") {
            // Four more arguments are needed. With i at 0 and five arguments in all, 4 < 5 passes.
            if (i + 4 >= a.size()) return fail(option + " needs Y M D H");
            std::string error;
            std::optional<BirthMoment>& chart =
                option == "--complement" ? request.complementChart : request.favourChart;
            chart = parseBirthMoment(
                {a.begin() + static_cast<long>(i) + 1, a.begin() + static_cast<long>(i) + 5}, error);
            if (!chart) return fail(error);
            i += 4;
            continue;
        }
        if (option == "--help") {
            std::cout << kUsage;
            return kExitOk;
        }
        // Every other option takes one value. An unknown option at the very end is therefore
        // reported as needing a value, not as unknown.
        if (!value(v)) return fail(option + " needs a value\n" + kUsage);
        // The value is converted before the option is known, so a value that argumentToGbk rejects
        // ends the run for any option, --mode and --seed included.
        auto gbk = argumentToGbk(v, option);
        if (!gbk) return kExitBadInput;
        if (option == "--mode") {
            // The UTF-8 word is checked and kept; the GBK form is not used for the mode.
            if (!kModes.count(v)) return fail("unknown mode: " + v + "\n" + kUsage);
            mode = v;
        } else if (option == "--family") {
            auto family = namePart(v, true);
            if (!family) return kExitBadInput;
            request.familyName = *family;
        } else if (option == "--sex") {
            if (v != "男" && v != "女") return fail("--sex is 男 or 女");
            request.sex = *gbk;
        } else if (option == "--length") {
            if (v != "1" && v != "2") return fail("--length is 1 or 2");
            request.givenLength = v == "2" ? 2 : 1;
        } else if (option == "--seed") {
            try {
                // A value that does not start with a number makes stoul throw, which is reported
                // below.
                request.shuffleSeed = static_cast<uint32_t>(std::stoul(v));
            } catch (...) {
                return fail("--seed takes a whole number");
            }
        } else if (option == "--fix-second" || option == "--fix-third") {
            if (splitCharacters(*gbk).size() != 1) return fail(option + " takes exactly one character");
            bool second = option == "--fix-second";
            // Only one position is fixed. A later --fix-second or --fix-third replaces the earlier
            // one entirely, including its character.
            request.generationChar = {true, second, !second, second ? *gbk : "", second ? "" : *gbk};
        } else if (option == "--second" || option == "--third" || option == "--must" ||
                   option == "--must-not") {
            // The option's name picks which of the four filter rows the element text ticks.
            FilterRow row = option == "--second"  ? kSecondCharRow
                            : option == "--third" ? kThirdCharRow
                            : option == "--must"  ? kMustHaveRow
                                                  : kMustNotHaveRow;
            if (!setRow(request.filters[row], v))
                return fail(option + " takes element characters of 金木水火土");
        } else if (option == "--chars") {
            request.combinationText = *gbk;
            // This is recorded so that the poetry mode can tick the poem's boxes from --chars and
            // not as the poem itself marks them.
            charsGiven = true;
        } else if (option == "--style") {
            const std::map<std::string, PetStyle> styles = {{"AA", PetStyle::DoubleA},
                                                            {"小A", PetStyle::XiaoA},
                                                            {"A儿", PetStyle::AEr},
                                                            {"阿A", PetStyle::AhA}};
            if (!styles.count(v)) return fail("--style is AA, 小A, A儿 or 阿A");
            // The value was checked above, so at finds it.
            request.petStyle = styles.at(v);
        } else if (option == "--shortlist") {
            try {
                // Any count is accepted here; it is cut to kShortlistSize when the list is
                // printed.
                shortlist = static_cast<size_t>(std::stoul(v));
            } catch (...) {
                return fail("--shortlist takes a whole number");
            }
        } else if (option == "--given") {
            request.englishGivenName = *gbk;
        } else if (option == "--english-style") {
            if (v != "1" && v != "2" && v != "3") return fail("--english-style is 1, 2 or 3");
            // The checked digit '1', '2' or '3' becomes 1, 2 or 3.
            request.englishStyle = v[0] - '0';
        } else {
            return fail("unknown option: " + option + "\n" + kUsage);
        }
    }
    if (!mode) return fail(std::string("--mode is needed\n") + kUsage);
    // The word was checked against kModes when it was read, so at finds it.
    request.mode = kModes.at(*mode);
    // Without a filter option the super-lucky mode starts as its page does: all five elements present.
    bool anyFilter = false;
    // A row counts once it is ticked, even with no elements. So --must "" also keeps the
    // five-element default from being applied.
    for (const ElementFilterRow& row : request.filters) anyFilter = anyFilter || row.rowChecked;
    if (request.mode == NamingMode::SuperLucky && !anyFilter)
        request.filters[kMustHaveRow] = {true, {true, true, true, true, true}};
    if (request.familyName.empty()) return fail("请输入姓氏");
    // Only the Chinese characters of --chars count; a text of other characters alone fails.
    if (request.mode == NamingMode::Combination && keepHanzi(request.combinationText).empty())
        return fail("--chars needs at least one Chinese character");
    if (request.mode == NamingMode::English && splitCharacters(request.englishGivenName).empty())
        return fail("--given needs the Chinese given name");

    ReferenceStore store;
    if (!loadStore(context, store)) return kExitBadInput;
    // The poem is looked up in the store, so this check comes after loading. poemTitle is set
    // whenever poemAuthor is, so dereferencing it is sound.
    if (request.mode == NamingMode::Poetry) {
        if (!poemAuthor) return fail("--poem AUTHOR TITLE is needed for the poetry mode");
        if (!preparePoetryRequest(store, *poemAuthor, *poemTitle, charsGiven, request)) return kExitBadInput;
    }

    PrintingSink sink;
    // The JobControlState is made here and held by no other code in this function. The sink's
    // fields are read as soon as the call returns.
    runGenerationJob(request, store, sink, std::make_shared<JobControlState>());
    std::ostringstream o;
    if (request.mode == NamingMode::Classic) {
        std::string text = out(sink.classic);
        // CRLF line ends become LF, one pair at a time from the start.
        for (size_t p; (p = text.find("\r\n")) != std::string::npos;) text.replace(p, 2, "\n");
        o << text << "\n";
    } else if (request.mode == NamingMode::English) {
        // The first cell is written unconverted; the other three go through out.
        for (const auto& row : sink.english)
            o << row.cells[0] << '\t' << out(row.cells[1]) << '\t' << out(row.cells[2]) << '\t'
              << out(row.cells[3]) << '\n';
    } else {
        // The count is capped; for example, --shortlist 1000 gives at most kShortlistSize names.
        if (shortlist)
            sink.rows = chooseShortlist(sink.rows, request.familyName, std::min(*shortlist, kShortlistSize));
        // Tens of thousands of rows: written as one block.
        const std::string text = nameListLines(sink.rows, withRating);
        // This returns straight away, so the name list skips the stream o that the other two modes
        // fill.
        std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
        return kExitOk;
    }
    std::cout << o.str();
    return kExitOk;
}

}  // namespace lumivo::cli
