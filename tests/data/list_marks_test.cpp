// What the lists say of each name against what the report and the scoring page say of it, on the built
// data and over whole runs: the lists decide from facts kept per character code, the report and the
// single-name paths from the name's text, and the two must never disagree.
#include <gtest/gtest.h>

#include <cstring>

#include "generation/builtin_lists.h"
#include "generation/name_row_text.h"
#include "numerology/name_batch.h"
#include "numerology/name_score.h"
#include "rating/name_rating.h"
#include "reference_data_fixture.h"
#include "support/mode_runs.h"
#include "text/characters.h"
#include "text/gbk.h"

namespace lumivo {
namespace {

using lumivo::testing::ReferenceDataTest;

GenerationRequest runOf(NamingMode mode, const char* family, const char* sex, uint32_t seed) {
    GenerationRequest r;
    r.mode = mode;
    r.familyName = utf8ToGbk(family);
    r.sex = utf8ToGbk(sex);
    r.givenLength = 2;
    r.shuffleSeed = seed;
    r.filters[kMustHaveRow] = {true, {true, true, true, true, true}};
    r.combinationText = utf8ToGbk("明伟修文志强安静怡雨泽宇浩然子涵欣谁杀");
    r.petStyle = PetStyle::DoubleA;
    return r;
}

// Every row of each run carries the 名字评价 and the warnings the report's path finds for its name, and
// with 排除谐音不雅、字义不佳的名字 ticked no listed name has either against it.
TEST_F(ReferenceDataTest, EveryListedRowCarriesWhatItsReportSays) {
    const GenerationRequest runs[] = {
        runOf(NamingMode::HighScore, "张", "男", 1),  runOf(NamingMode::HighScore, "欧阳", "女", 7),
        runOf(NamingMode::HighScore, "杜", "女", 3),  runOf(NamingMode::SuperLucky, "单", "女", 2),
        runOf(NamingMode::SuperLucky, "史", "男", 5), runOf(NamingMode::Combination, "朱", "男", 0),
        runOf(NamingMode::PetName, "万俟", "女", 0),
    };
    size_t rows = 0, warned = 0;
    for (GenerationRequest request : runs) {
        for (bool avoid : {false, true}) {
            request.avoidUnfit = avoid;
            lumivo::testing::RecordingSink sink;
            runGenerationJob(request, *store_, sink, std::make_shared<JobControlState>());
            NameRater oracle(*store_, request.familyName, request.sex);
            for (const auto& [list, listed] : sink.lists)
                for (const NameCandidate& row : listed) {
                    const std::string& given = row.givenName;
                    const std::string label = gbkToUtf8(nameCell(row, NameColumn::Name));
                    const NameRating rating = oracle.rate(given, false);
                    ASSERT_EQ(row.rating, rating.level) << label;
                    ASSERT_EQ(row.ratingMerit, rating.merit) << label;
                    ASSERT_EQ(row.note, joinWarnings(oracle.screen().findingsOn(given).warnings)) << label;
                    if (avoid) {
                        ASSERT_TRUE(row.note.empty() && row.rating != RatingLevel::Poor) << label;
                    }
                    ++rows;
                    warned += !row.note.empty();
                }
        }
    }
    EXPECT_GT(rows, 50000u);
    EXPECT_GT(warned, 100u);  // the runs hold names with warnings, so both kinds of row are compared
}

// score --batch over family names of the surname table and the classic given names gives, line by
// line, what scoring each name alone gives.
TEST_F(ReferenceDataTest, ABatchScoresEveryNameAsTheSingleNamePathDoes) {
    std::vector<std::string> families, given;
    for (const char* f : {"张", "王", "欧阳", "于", "范", "钟", "单", "万俟", "司马", "杜"})
        families.push_back(f);
    for (BuiltinList list : {BuiltinList::ClassicMaleNames, BuiltinList::ClassicFemaleNames})
        for (const std::string& name : splitAtCommas(builtinList(list))) given.push_back(gbkToUtf8(name));
    for (const std::string& c : splitCharacters(builtinList(BuiltinList::PetNameChars)))
        given.push_back(gbkToUtf8(c));
    std::string input;
    std::vector<std::pair<std::string, std::string>> names;
    for (size_t i = 0; i < given.size(); ++i) {
        const std::string& family = families[i % families.size()];
        names.emplace_back(family, given[i]);
        input += family + " " + given[i] + "\n";
    }
    NameScorer batchScorer(*store_);
    std::string output;
    size_t at = 0;
    NameBatchIo io;
    io.read = [&](char* buffer, size_t capacity) {
        const size_t n = std::min(capacity, input.size() - at);
        std::memcpy(buffer, input.data() + at, n);
        at += n;
        return n;
    };
    io.write = [&](std::string_view block) { output += block; };
    io.reject = [&](size_t line, std::string_view message) {
        ADD_FAILURE() << "line " << line << ": " << message;
    };
    ASSERT_TRUE(scoreNameLines(batchScorer, io));

    NameScorer single(*store_);
    std::string expected;
    for (const auto& [family, name] : names) {
        const NameScore r = single.score(utf8ToGbk(family), utf8ToGbk(name));
        const FiveGrids& g = r.grids;
        expected += family + "\t" + name + "\t" + std::to_string(g.tian) + "\t" + std::to_string(g.ren) +
                    "\t" + std::to_string(g.di) + "\t" + std::to_string(g.zong) + "\t" +
                    std::to_string(g.wai) + "\t" + gbkToUtf8(r.talentKey) + "\t" + gbkToUtf8(r.elementText) +
                    "\t" + std::to_string(r.simplifiedTotal) + "\t" + std::to_string(r.traditionalTotal) +
                    "\t" + std::to_string(r.score) + "\n";
    }
    EXPECT_GT(names.size(), 7000u);
    EXPECT_EQ(output, expected);
}

}  // namespace
}  // namespace lumivo
