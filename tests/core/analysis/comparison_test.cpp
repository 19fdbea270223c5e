/*
 * Each test writes the fixture reference data into a fresh temporary directory and loads it into a
 * ReferenceStore before anything else runs. compareNames turns a list of names into rows of one
 * cell per name, and comparisonPage renders those rows as an HTML table. buildNameReport produces
 * one name's page, and reportForSharing adds a title and the name at its head. The code works in
 * GBK, so the tests build their inputs with utf8ToGbk or _gbk and convert pages back with
 * gbkToUtf8 before searching them.
 */
#include <gtest/gtest.h>

#include "analysis/name_comparison.h"
#include "analysis/name_report.h"
#include "refdata/reference_load.h"
#include "refdata/reference_store.h"
#include "support/fixture_db.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

// gtest builds a new fixture for every test, so a store and directory never carry over from one
// test to the next.
class Comparison : public ::testing::Test {
  protected:
    void SetUp() override {
        lumivo::testing::writeFixtureDb(dir.path() / "namedata.db");
        // A fatal failure here stops gtest from running the test body, so no test runs against an
        // empty store.
        ASSERT_TRUE(loadReferenceData(store, (dir.path() / "namedata.db").string(), nullptr));
    }
    // Keeps the order given: cell i of every row belongs to the i-th pair.
    std::vector<ComparedName> names(std::initializer_list<std::pair<const char*, const char*>> parts) {
        std::vector<ComparedName> list;
        for (const auto& [family, given] : parts) list.push_back({utf8ToGbk(family), utf8ToGbk(given)});
        return list;
    }
    // Labels are compared in GBK. A missing label records a failure and returns a static empty
    // row, so callers loop over zero cells instead of reading past the end.
    const ComparisonRow& row(const std::vector<ComparisonRow>& rows, const char* label) {
        for (const ComparisonRow& r : rows)
            if (r.label == utf8ToGbk(label)) return r;
        ADD_FAILURE() << "no row " << label;
        static const ComparisonRow none;
        return none;
    }
    lumivo::testing::TempDir dir;
    ReferenceStore store;
};

// Covers two lists (2 and 5 names) under two options (no birth moment, then one), which makes four
// runs in all.
TEST_F(Comparison, EveryRowHoldsOneCellPerNameAndThePageOneColumnPerName) {
    for (const auto& list :
         {names({{"张", "伟"}, {"王", "明"}}),
          names({{"张", "伟"}, {"王", "明"}, {"欧阳", "明"}, {"张", "三"}, {"王", "伟明"}})}) {
        ComparisonOptions withChart;
        withChart.birth = BirthMoment{1990, 5, 6, 7};
        for (const ComparisonOptions& options : {ComparisonOptions{}, withChart}) {
            const std::vector<ComparisonRow> rows = compareNames(store, list, options);
            for (const ComparisonRow& r : rows) EXPECT_EQ(r.cells.size(), list.size()) << gbkToUtf8(r.label);
            // Each row of the page: its label, then a cell per name.
            const std::string page = gbkToUtf8(comparisonPage(list, rows));
            size_t pageRows = 0;
            for (size_t at = page.find("<tr"); at != std::string::npos; at = page.find("<tr", at + 1)) {
                // open is the end of the opening <tr ...> tag. The text between it and </tr> holds
                // that row's cells.
                const size_t open = page.find('>', at), close = page.find("</tr>", at);
                ASSERT_NE(close, std::string::npos);
                const std::string cells = page.substr(open + 1, close - open - 1);
                if (cells.find("★ 标出") != std::string::npos) continue;  // the note under the table
                size_t count = 0;
                for (size_t at = cells.find("<td"); at != std::string::npos; at = cells.find("<td", at + 1))
                    ++count;
                // One label cell plus one per name: for the five-name list that is 6.
                EXPECT_EQ(count, list.size() + 1) << cells;
                ++pageRows;
            }
            // The heading row adds one to the computed rows.
            EXPECT_EQ(pageRows, rows.size() + 1);  // the names' heading row, then one per point
            // Without a birth moment there are at most 13 rows, and a chart always pushes the
            // count past that.
            EXPECT_EQ(rows.size() > 13, options.birth.has_value()) << "the chart adds its rows";
        }
    }
}

TEST_F(Comparison, TheBestOfARowIsMarkedOnlyWhereTheNamesDiffer) {
    // 张伟 scores 40 in the fixture, 欧阳修 more; the same family name gives the same 天格.
    const std::vector<ComparedName> list = names({{"张", "伟"}, {"张", "明"}, {"欧阳", "修"}});
    const std::vector<ComparisonRow> rows = compareNames(store, list, {});
    const ComparisonRow& score = row(rows, "评分");
    int best = 0;
    // Keeps the first highest score. The check below then expects every cell equal to that maximum
    // to be marked, so ties are all marked.
    for (size_t i = 1; i < score.cells.size(); ++i)
        if (std::stoi(score.cells[i].text) > std::stoi(score.cells[static_cast<size_t>(best)].text))
            best = static_cast<int>(i);
    for (size_t i = 0; i < score.cells.size(); ++i)
        EXPECT_EQ(score.cells[i].best,
                  std::stoi(score.cells[i].text) == std::stoi(score.cells[static_cast<size_t>(best)].text))
            << i;
    // Rows where every name is as good as the others, or that have no better or worse, mark nothing.
    const std::vector<ComparisonRow> twins = compareNames(store, names({{"张", "伟"}, {"张", "伟"}}), {});
    // Two identical names give equal scores, and nothing is marked.
    const ComparisonRow& same = row(twins, "评分");
    for (const ComparisonCell& c : same.cells) EXPECT_FALSE(c.best);
    for (const char* label : {"读音", "字的五行"})
        for (const ComparisonCell& c : row(rows, label).cells) EXPECT_FALSE(c.best) << label;
}

TEST_F(Comparison, ValuesAreEscapedOnThePage) {
    const std::vector<ComparedName> list = {{"<b>", "&"}, {"张", "伟"}};
    // A hand-built row whose label and cell texts hold markup characters, passed straight to the
    // page without compareNames.
    ComparisonRow crafted{"<i>"_gbk, {{"a<script>", "x&y", true, true}, {"\"q\"", "", false, false}}};
    const std::string page = comparisonPage(list, {crafted});
    for (const char* raw : {"<i>", "<script>", "x&y", ">\"q\"<"})
        EXPECT_EQ(page.find(raw), std::string::npos) << raw;
    for (const char* escaped : {"&lt;b&gt;&amp;", "&lt;i&gt;", "a&lt;script&gt;", "x&amp;y", "&quot;q&quot;"})
        EXPECT_NE(page.find(escaped), std::string::npos) << escaped;
    // The cell whose best flag is set is rendered behind a bold star.
    EXPECT_NE(gbkToUtf8(page).find("<b>★ "), std::string::npos) << "the best value is marked";
}

TEST_F(Comparison, ASharedReportCarriesTheNameAtItsHead) {
    const std::string page = buildNameReport(store, "张"_gbk, "伟"_gbk).page;
    const std::string shared = gbkToUtf8(reportForSharing(page, "张"_gbk, "伟"_gbk));
    EXPECT_NE(shared.find("<title>张伟 名字评分</title>"), std::string::npos);
    const size_t heading = shared.find("<b>张伟</b>");
    ASSERT_NE(heading, std::string::npos);
    EXPECT_LT(shared.find("<body"), heading);
    EXPECT_LT(heading, shared.find("天格"));
    // The rest of the page is the report as the window shows it.
    EXPECT_NE(shared.find(gbkToUtf8(page.substr(page.find("<table")))), std::string::npos);
    // The name in the heading is escaped as well.
    EXPECT_NE(gbkToUtf8(reportForSharing(page, "<"_gbk, "&"_gbk)).find("<b>&lt;&amp;</b>"),
              std::string::npos);
}

}  // namespace
}  // namespace lumivo
