// The reference-data builder's parts on small inputs of the test's own: reading the published
// formats, the pinyin and stroke rules, and the team's tables end to end with partly broken sources.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "build_report.h"
#include "data_file_writer.h"
#include "gbk_fallback.h"
#include "json_document.h"
#include "kangxi_strokes.h"
#include "pinyin.h"
#include "refdata/reference_load.h"
#include "refdata/reference_store.h"
#include "team_tables.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"
#include "tsv.h"
#include "word_explanations.h"

namespace lumivo::namedata {
namespace {

namespace fs = std::filesystem;

class TempFolder {
  public:
    TempFolder() {
        std::random_device rd;
        path_ = fs::temp_directory_path() / ("lumivo-builder-test-" + std::to_string(rd()));
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    void write(const fs::path& relative, const std::string& text) const {
        fs::create_directories((path_ / relative).parent_path());
        std::ofstream(path_ / relative, std::ios::binary) << text;
    }

  private:
    fs::path path_;
};

TEST(BuilderJson, ReadsEscapesAndRefusesBrokenDocuments) {
    std::string error;
    auto doc = parseJson(R"({"t": "a\"b\u00e9\ud840\udc00", "n": [1, -2.5e1, true, null], "o": {}})", error);
    ASSERT_TRUE(doc) << error;
    EXPECT_EQ(*stringMember(*doc, "t"), "a\"bé\U00020000");
    EXPECT_EQ(stringMember(*doc, "n"), nullptr);
    ASSERT_EQ((*doc)["n"].size(), 4u);
    EXPECT_EQ((*doc)["n"][1].get<double>(), -25);
    for (const char* broken : {"[1, 2", "{\"a\": 1} x", "{\"a\" 1}", "\"\\ud840\"", "[tru]"}) {
        error.clear();
        EXPECT_FALSE(parseJson(broken, error)) << broken;
        EXPECT_FALSE(error.empty()) << broken;
    }
}

TEST(BuilderJson, KeepsMembersInFileOrder) {
    std::string error;
    auto doc = parseJson(R"({"b": 1, "a": 2, "c": 3})", error);
    ASSERT_TRUE(doc) << error;
    std::string keys;
    for (auto it = doc->begin(); it != doc->end(); ++it) keys += it.key();
    EXPECT_EQ(keys, "bac");
}

TEST(BuilderTsv, KeepsGoodLinesOfAPartlyWrittenFile) {
    TempFolder dir;
    dir.write("t.tsv", "# comment\n汉字\t基本解释\n明\t光亮\n\n清\n\xff\xfe\t坏\n安\t平静\r\n宁\t");
    TsvFile f = readTsv(dir.path() / "t.tsv", {"汉字", "基本解释"});
    ASSERT_TRUE(f.found && f.headerMatches);
    ASSERT_EQ(f.rows.size(), 3u);
    EXPECT_EQ(f.rows[1][1], "平静");
    EXPECT_EQ(f.rows[2][1], "");  // the reader keeps it; an empty gloss is refused by its user
    EXPECT_EQ(f.malformed, 2u);

    TsvFile other = readTsv(dir.path() / "t.tsv", {"汉字", "五行"});
    EXPECT_FALSE(other.headerMatches);
    EXPECT_TRUE(other.rows.empty());
    EXPECT_FALSE(readTsv(dir.path() / "none.tsv", {"汉字"}).found);
}

TEST(BuilderPinyin, SplitsSyllablesIntoInitialAndFinal) {
    struct Case {
        const char* reading;
        const char* plain;
        const char* initial;
        const char* final;
    } cases[] = {
        {"zhāng", "zhang", "zh", "ang"}, {"ān", "an", "", "an"}, {"yuǎn", "yuan", "y", "uan"},
        {"wáng", "wang", "w", "ang"},    {"lǚ", "lv", "l", "v"}, {"ér", "er", "", "er"},
        {"xióng", "xiong", "x", "iong"}, {"ǹg", "ng", "", "ng"}, {"chuāng", "chuang", "ch", "uang"},
        {"shì", "shi", "sh", "i"},       {"ō", "o", "", "o"},    {"rì", "ri", "r", "i"},
    };
    for (const Case& c : cases) {
        std::string plain = plainPinyin(c.reading);
        EXPECT_EQ(plain, c.plain) << c.reading;
        SyllableParts parts = splitSyllable(plain);
        EXPECT_EQ(parts.initial, c.initial) << c.reading;
        EXPECT_EQ(parts.final, c.final) << c.reading;
    }
}

TEST(BuilderStrokes, RadicalsCountInTheirFullForm) {
    // The first and last radical of some stroke groups, and the radicals whose side forms differ.
    std::pair<int, int> cases[] = {{1, 1},    {6, 1},    {7, 2},   {29, 2},  {30, 3},  {60, 3},
                                   {61, 4},   {64, 4},   {85, 4},  {94, 4},  {95, 5},  {96, 5},
                                   {113, 5},  {130, 6},  {140, 6}, {162, 7}, {163, 7}, {170, 8},
                                   {211, 15}, {214, 17}, {0, 0},   {215, 0}};
    for (auto [radical, strokes] : cases) EXPECT_EQ(kangxiRadicalStrokes(radical), strokes) << radical;
    EXPECT_EQ(numeralValue(U'五'), 5);
    EXPECT_EQ(numeralValue(U'十'), 10);
    EXPECT_FALSE(numeralValue(U'百'));
}

TEST(BuilderGbk, KeepsTheTraditionalFormWhereGbkLacksTheSimplifiedOne) {
    std::string converted = "䴔䴖飞";  // OpenCC's simplified forms of 鵁鶄飛; GBK lacks the first two
    EXPECT_EQ(keepOriginalWhereGbkLacks("鵁鶄飛", converted), 2u);
    EXPECT_EQ(converted, "鵁鶄飞");
    std::string same = "明月";
    EXPECT_EQ(keepOriginalWhereGbkLacks("明月", same), 0u);
    std::string shorter = "䴔";
    EXPECT_EQ(keepOriginalWhereGbkLacks("鵁鶄", shorter), 0u);  // no place-by-place match: left as it is
    EXPECT_EQ(shorter, "䴔");
}

TEST(BuilderWords, MeaningsBecomeOneNumberedLine) {
    EXPECT_EQ(compactMeaning("1.明白人。 \n2.指明代人。 \n3.心地光明的人。\n4.第四。"),
              "①明白人。②指明代人。③心地光明的人。");
    EXPECT_EQ(compactMeaning("①光亮②明白"), "①光亮②明白");
    EXPECT_EQ(compactMeaning("明天;今天的下一天 <b>"), "明天；今天的下一天 &lt;b&gt;");
}

TEST(BuilderTeamTables, PartlyWrittenSourcesGiveWholeRowsOnly) {
    TempFolder dir;
    const fs::path data = dir.path() / "data";
    dir.write("data/verdicts/number-verdicts.tsv", "1\t大吉\n2\t大凶\n3\t好\n82\t吉\n2\t吉\n");
    dir.write("data/texts/numbers.tsv",
              "Id\t解释一\t解释二\t解释三\t基业\t家庭\t健康\t含义\t数理暗示\n"
              "1\t一\t二\t三\t基\t家\t健\t含\t甲|乙\n"
              "2\t只写了一半\n");
    dir.write("data/texts/english_names.tsv",
              "Name\tSex\tCnword\tMorphology\tLanguag\tMean\n"
              "Charles\t1\t查尔斯\t\t英语\t强壮的\n"
              "Anna\t2\t安娜\t\t希腊语\t优雅\n"
              "Zoë\t2\t佐伊\t\t希腊语\t生命\n"
              "Theo\t9\t西奥\t\t希腊语\t神\n");
    dir.write("data/articles/育儿百科/02-胎教.html",
              "stray text\n<!-- 标题: 胎教入门 -->\n<p>第一篇</p>\n<!-- 标题: 空篇 -->\n\n"
              "<!-- 标题: 音乐胎教 -->\n<p>第二篇</p>\n<p>续</p>\n");
    dir.write("data/articles/育儿百科/notes.html", "<!-- 标题: 无 -->\n<p>x</p>\n");

    const fs::path file = dir.path() / "out" / "namedata.db";
    BuildReport report;
    std::string error;
    {
        // A build that stops before its end leaves no file behind.
        auto abandoned = DataFileWriter::create(file, error);
        ASSERT_TRUE(abandoned) << error;
    }
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(fs::is_empty(file.parent_path()));

    auto writer = DataFileWriter::create(file, error);
    ASSERT_TRUE(writer) << error;
    writeNumberTable(data, *writer, report);
    writeThreeTalentTable(data, *writer, report);
    writeEnglishNameTable(data, *writer, report);
    writeArticleTables(data, *writer, report);
    ASSERT_TRUE(writer->finish(error)) << error;

    ReferenceStore store;
    ASSERT_TRUE(loadReferenceData(store, file.string(), nullptr));
    auto column = [&](const std::string& sql, int col) {
        std::vector<std::string> values;
        StatementHandle st = store.query(sql);
        for (bool more = st != 0 && !store.columnText(st, 0).empty(); more; more = store.nextRow(st))
            values.push_back(gbkToUtf8(store.columnText(st, col)));
        store.finalize(st);
        return values;
    };
    // Numbers 1 and 2 only (3 has no verdict word, 82 is out of range, the second 2 repeats); the
    // half-written text line leaves number 2 with a verdict and empty texts.
    EXPECT_EQ(column("select * from ND_八一灵动数"_gbk, 1), (std::vector<std::string>{"大吉", "大凶"}));
    EXPECT_EQ(column("select * from ND_八一灵动数"_gbk, 9), (std::vector<std::string>{"甲|乙", ""}));
    EXPECT_TRUE(column("select * from ND_三才配置"_gbk, 0).empty());
    // English names: the index letters are derived; a name GBK cannot write and a bad sex code go.
    EXPECT_EQ(column("select * from ND_EName", 3), (std::vector<std::string>{"Charles", "Anna"}));
    EXPECT_EQ(column("select * from ND_EName", 1), (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(column("select * from ND_EName", 2), (std::vector<std::string>{"ch", ""}));
    EXPECT_EQ(column("select * from ND_EName", 4), (std::vector<std::string>{"7", "4"}));
    // Articles: the category from the file name, bodies up to the next marker, the empty one gone.
    EXPECT_EQ(column("select * from ND_育儿百科"_gbk, 3), (std::vector<std::string>{"胎教入门", "音乐胎教"}));
    EXPECT_EQ(column("select * from ND_育儿百科"_gbk, 4),
              (std::vector<std::string>{"<p>第一篇</p>", "<p>第二篇</p>\n<p>续</p>"}));
    EXPECT_EQ(column("select * from ND_育儿百科"_gbk, 1), (std::vector<std::string>{"02", "02"}));
    EXPECT_EQ(column("select * from ND_育儿百科"_gbk, 2), (std::vector<std::string>{"胎教", "胎教"}));
    EXPECT_TRUE(column("select * from ND_算命风水"_gbk, 0).empty());
    // Every left-out record was counted: 3 verdict lines, 1 text line, 2 names, stray text, the
    // empty article and the file with another name.
    EXPECT_EQ(report.skippedTotal(), 9u);
}

}  // namespace
}  // namespace lumivo::namedata
