// The reference-data builder's parts on small inputs of the test's own: reading the published
// formats, the pinyin and stroke rules, and the team's tables end to end with partly broken sources.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "build_report.h"
#include "character_table.h"
#include "chinese_converter.h"
#include "data_file_writer.h"
#include "entry_kinds.h"
#include "explanation_cleaning.h"
#include "form_decisions.h"
#include "gbk_fallback.h"
#include "gloss_table.h"
#include "json_document.h"
#include "kangxi_strokes.h"
#include "pinyin.h"
#include "pinyin_pro.h"
#include "refdata/reference_load.h"
#include "refdata/reference_store.h"
#include "sense_checks.h"
#include "team_tables.h"
#include "team_words.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"
#include "tsv.h"
#include "utf8.h"
#include "word_explanations.h"

namespace lumivo::namedata {
namespace {

namespace fs = std::filesystem;

// A uniquely named folder under the system temp directory, named from a random draw. The
// destructor removes it through an error_code, so a failed delete never throws out of the
// destructor.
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
    // Parent folders are made first, so nested paths such as "data/verdicts/x.tsv" work. Binary
    // mode keeps "\r\n" and non-UTF-8 bytes exactly as given, which the TSV test relies on.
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
    // stringMember gives null when the member exists but is not a string; here "n" is an array.
    EXPECT_EQ(stringMember(*doc, "n"), nullptr);
    ASSERT_EQ((*doc)["n"].size(), 4u);
    EXPECT_EQ((*doc)["n"][1].get<double>(), -25);
    // The broken inputs are an unclosed array, trailing text, a missing colon, a lone high
    // surrogate and a misspelled literal. Each must fail and leave a non-empty error.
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
    // The keys come out as "bac", which shows that iteration follows file order rather than key
    // order.
    for (auto it = doc->begin(); it != doc->end(); ++it) keys += it.key();
    EXPECT_EQ(keys, "bac");
}

TEST(BuilderTsv, KeepsGoodLinesOfAPartlyWrittenFile) {
    TempFolder dir;
    // The lines are, in turn, a comment, the header, a good row, a blank line, a one-field line, a
    // line of bytes that are not UTF-8, a CRLF row and a row with an empty second field. That
    // gives 3 rows and 2 malformed lines; the comment and the blank line count as neither, and the
    // \r is stripped from 平静.
    dir.write("t.tsv", "# comment\n汉字\t基本解释\n明\t光亮\n\n清\n\xff\xfe\t坏\n安\t平静\r\n宁\t");
    TsvFile f = readTsv(dir.path() / "t.tsv", {"汉字", "基本解释"});
    ASSERT_TRUE(f.found && f.headerMatches);
    ASSERT_EQ(f.rows.size(), 3u);
    EXPECT_EQ(f.rows[1][1], "平静");
    EXPECT_EQ(f.rows[2][1], "");  // the reader keeps it; an empty gloss is refused by its user
    EXPECT_EQ(f.malformed, 2u);

    // With a header that does not match, no rows are returned at all, even though the body lines
    // would parse.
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
    // Each reading first loses its tone marks (lǚ becomes lv), then splits. y and w count as
    // initials, while ān, ér, ǹg and ō give an empty initial.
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
    // Radical numbers outside the cases 1 to 214, here 0 and 215, give 0 strokes.
    for (auto [radical, strokes] : cases) EXPECT_EQ(kangxiRadicalStrokes(radical), strokes) << radical;
    // numeralValue maps 五 to 5 and 十 to 10, and gives an empty result for 百.
    EXPECT_EQ(numeralValue(U'五'), 5);
    EXPECT_EQ(numeralValue(U'十'), 10);
    EXPECT_FALSE(numeralValue(U'百'));
}

TEST(BuilderGbk, KeepsTheTraditionalFormWhereGbkLacksTheSimplifiedOne) {
    std::string converted = "䴔䴖飞";  // OpenCC's simplified forms of 鵁鶄飛; GBK lacks the first two
    // The return value counts the places where the original form was put back: 2 here, while 飞
    // keeps its converted form.
    EXPECT_EQ(keepOriginalWhereGbkLacks("鵁鶄飛", converted), 2u);
    EXPECT_EQ(converted, "鵁鶄飞");
    std::string same = "明月";
    EXPECT_EQ(keepOriginalWhereGbkLacks("明月", same), 0u);
    std::string shorter = "䴔";
    // When the two texts differ in length, nothing is restored, 0 is returned and the text is left
    // unchanged.
    EXPECT_EQ(keepOriginalWhereGbkLacks("鵁鶄", shorter), 0u);  // no place-by-place match: left as it is
    EXPECT_EQ(shorter, "䴔");
}

TEST(BuilderWords, MeaningsBecomeOneNumberedLine) {
    // "1." style numbers become circled numerals and the line breaks go; in this case the fourth
    // sense is left out of the result.
    EXPECT_EQ(compactMeaning("1.明白人。 \n2.指明代人。 \n3.心地光明的人。\n4.第四。"),
              "①明白人。②指明代人。③心地光明的人。");
    EXPECT_EQ(compactMeaning("①光亮②明白"), "①光亮②明白");
    // A half-width semicolon becomes full-width, and the angle brackets are HTML-escaped.
    EXPECT_EQ(compactMeaning("明天;今天的下一天 <b>"), "明天；今天的下一天 &lt;b&gt;");
}

// A small world for decision tables: 范 may be 範 or itself, 于 may be 於 or itself; the counts are
// those of the forms.
FormRules smallRules() {
    // Going by their use below, the three lambdas answer whether a character is known, which forms
    // it may take, and how many strokes a given form has.
    static const std::map<std::string, int> kStrokes = {
        {"范", 11}, {"範", 15}, {"于", 3}, {"於", 8}, {"王", 4}};
    // A character is known only if kStrokes holds it. So 亍 and 笵 are unknown, and two of the error
    // cases depend on that.
    return {[](const std::string& c) { return kStrokes.count(c) != 0; },
            [](const std::string& c) {
                if (c == "范") return std::vector<std::string>{"範", "范"};
                if (c == "于") return std::vector<std::string>{"於", "于"};
                return std::vector<std::string>{c};
            },
            [](const std::string&, const std::string& form) { return kStrokes.at(form); }};
}

TEST(BuilderFormDecisions, ABadLineStopsWithFileLineAndReason) {
    const std::string header = "汉字\t字形\t笔画数\t说明\n";
    struct Case {
        const char* body;
        const char* where;  // ":LINE: " expected in the message
        const char* reason;
    } cases[] = {
        {"范\t范\t11\t姓氏本字\n亍\t亍\t3\t未知\n", ":3: ", "unknown character"},
        {"范\t笵\t11\t形近\n", ":2: ", "unknown form"},
        {"范\t范\t11\t姓氏本字\n# 注\n范\t範\t15\t又一行\n", ":4: ", "decided twice (first on line 2)"},
        {"范\t範\t11\t笔画不符\n", ":2: ", "does not match 範, which has 15 strokes"},
        {"于\t王\t4\t不是它的字形\n", ":2: ", "is not a form of 于"},
        {"于\t于\t三\t\n", ":2: ", "not a positive number"},
        {"于\t于\t3\n", ":2: ", "4 tab-separated fields expected"},
        {"于\t于\t3\t\n", ":2: ", "no reason given"},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        dir.write("forms.tsv", header + c.body);
        std::string error;
        EXPECT_FALSE(readFormDecisions(dir.path() / "forms.tsv", {"汉字", "字形", "笔画数", "说明"},
                                       smallRules(), error))
            << c.body;
        // The error must contain the full file path followed directly by ":LINE: ".
        EXPECT_NE(error.find((dir.path() / "forms.tsv").string() + c.where), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    dir.write("other.tsv", "汉字\t繁体\t繁体笔画数\t说明\n范\t范\t11\t本字\n");
    std::string error;
    EXPECT_FALSE(
        readFormDecisions(dir.path() / "other.tsv", {"汉字", "字形", "笔画数", "说明"}, smallRules(), error));
    EXPECT_NE(error.find(":1: the header"), std::string::npos) << error;
}

TEST(BuilderFormDecisions, GoodTableAndTheCharactersItLacks) {
    TempFolder dir;
    dir.write(
        "forms.tsv",
        "# 姓氏字形\n汉字\t字形\t笔画数\t说明\n范\t范\t11\t姓氏本字\n于\t于\t3\t姓氏本字\n王\t王\t4\t本字\n");
    std::string error;
    auto decisions =
        readFormDecisions(dir.path() / "forms.tsv", {"汉字", "字形", "笔画数", "说明"}, smallRules(), error);
    ASSERT_TRUE(decisions) << error;
    ASSERT_NE(decisions->find("于"), nullptr);
    EXPECT_EQ(decisions->find("于")->strokes, 3);
    EXPECT_EQ(decisions->find("于")->line, 4u);
    // 範 is only a form that 范 may take, not a character of the table, so find gives null.
    EXPECT_EQ(decisions->find("範"), nullptr);
    auto why = [](const std::string&) { return std::string("forms: 於 于"); };
    // The result is "" when every listed character has a decision. Otherwise it names the missing
    // character (余) with the file path and, in parentheses, the text the why callback returns.
    EXPECT_EQ(missingDecision(*decisions, {"范", "于"}, why), "");
    EXPECT_EQ(missingDecision(*decisions, {"范", "余", "于"}, why),
              (dir.path() / "forms.tsv").string() + ": no decision for 余 (forms: 於 于)");
}

// Traced through the cases: the package's order comes first and Unihan's other readings follow
// (zǐ,zi). A neutral tone is never first, so de moves behind dì. Unihan is used alone when the
// package is empty. The team's main reading moves to the front (féng). An unknown main reading
// (xyz) changes nothing, and Unihan extras such as yào are appended.
TEST(BuilderPinyin, MainReadingIsTheUsualOneAndNeverTheNeutralTone) {
    struct Case {
        std::vector<std::string> package, unihan;
        std::string main, expected;
    } cases[] = {
        {{"zǐ"}, {"zi", "zǐ"}, "", "zǐ,zi"},                         // the package's order wins
        {{"de", "dì", "dí"}, {"de"}, "", "dì,de,dí"},                // no neutral tone first
        {{}, {"cháng", "zhǎng"}, "", "cháng,zhǎng"},                 // unknown to the package: Unihan's
        {{"fèng", "féng"}, {"féng", "fèng"}, "féng", "féng,fèng"},   // the team's main reading
        {{"lè", "yuè"}, {"yuè", "lè", "yào"}, "xyz", "lè,yuè,yào"},  // every reading kept
        {{"zi"}, {}, "", "zi"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got = orderedReadings(c.package, c.unihan, c.main);
        std::string joined;
        for (const std::string& r : got) joined += (joined.empty() ? "" : ",") + r;
        EXPECT_EQ(joined, c.expected);
    }
    // A reading counts as the neutral tone when it carries no tone mark: plain lü does, but lǚ has
    // a mark.
    EXPECT_TRUE(isNeutralTone("zi"));
    EXPECT_TRUE(isNeutralTone("lü"));
    EXPECT_FALSE(isNeutralTone("lǚ"));
}

TEST(BuilderPinyin, ReadsTheCharacterDictionaryOfPinyinPro) {
    // The input imitates a JavaScript module. Keys may be quoted or bare, a key with several
    // readings splits on spaces, and an array may run over several lines with a trailing comma. A
    // text without the map gives an empty result.
    PinyinProReadings r = PinyinProReadings::parse(
        "import x from 'y';\n\nconst map = {\n    'bǎng páng': ['膀'],\n    líng: [\n        '〇',\n        "
        "'玲',\n    ],\n"
        "    'zhǎng cháng': ['长'],\n};\nconst DICT1 = 1;\n");
    EXPECT_EQ(r.of("玲"), (std::vector<std::string>{"líng"}));
    EXPECT_EQ(r.of("膀"), (std::vector<std::string>{"bǎng", "páng"}));
    EXPECT_EQ(r.of("长"), (std::vector<std::string>{"zhǎng", "cháng"}));
    EXPECT_TRUE(r.of("明").empty());
    EXPECT_EQ(PinyinProReadings::parse("no dictionary here").size(), 0u);
}

TEST(BuilderWords, ExplanationsAreCleanedOfTheirFaults) {
    // Worked examples among the cases: ～ standing for the head word becomes that word (谎花 gives
    // 谎花儿), ～ between digits becomes 至 (20～30 gives 20至30), and ﹑ becomes 、.
    struct Case {
        const char* word;
        const char* meaning;
        const char* expected;  // the senses left, one per line
    } cases[] = {
        // Where no full stop or semicolon ends the definition, the example may have begun earlier than its
        // first placeholder, so the sense goes whole rather than half.
        {"建立", "①开始成立～政权 ㄧ～新的工业基地。②开始产生 ；开始形成～友谊ㄧ～邦交。", "开始产生。"},
        {"类似", "大致相像找出犯错误的原因，避免再犯～的错误。", ""},
        {"类推", "比照某一事物的道理推出跟它同类的其他事物的道理照此～ㄧ其余～。", ""},
        {"动笔", "用笔写或画（多指开始写或画）；落笔好久没～了ㄧ～之前，先要想一想。",
         "用笔写或画（多指开始写或画）"},
        {"张扬", "宣扬；声张四处张扬｜切勿张扬。", "宣扬。"},
        {"谎花", "（～儿）不结果实的花，如南瓜、西瓜等的雄花。",
         "（谎花儿）不结果实的花，如南瓜、西瓜等的雄花。"},
        {"逊遁", "1.见\"逊遁\"。", ""},
        {"张榜", "1.亦作\"张榜\"。 \n2.张贴文告。", "张贴文告。"},
        {"犀牛", "哺乳纲，奇蹄目，犀科。体长22～45米，重2800～3000千克。", ""},
        {"年龄", "人已经生活的年数，如20～30岁。", "人已经生活的年数，如20至30岁。"},
        {"落┮", "叮当。", ""},
        {"朱门", "红漆大门b045Ｂ。", ""},
        {"张陈", "1.陈设。 \n2.张耳﹑陈馀的并称。", "陈设。\n张耳、陈馀的并称。"},
        {"张罗", "①张设罗网以捕鸟兽。借指门庭冷落穷巷可张罗。②搜罗；物色张罗合适人选。",
         "张设罗网以捕鸟兽。\n搜罗。"},
        {"伟岸", "①魁梧高大身躯伟岸。", ""},
        {"张楚", "号为“张楚”。", "号为“张楚”。"},
        {"空白", "", ""},
        // 象 of a comparison is written 像; the 象 of a word stays.
        {"稳如泰山", "形容象泰山一样稳固。", "形容像泰山一样稳固。"},
        {"春回大地", "好象春天又回到大地。", "好像春天又回到大地。"},
        {"蜂拥而来", "象蜂群似的拥挤着过来。", "像蜂群似的拥挤着过来。"},
        {"凤凰", "传说中的百鸟之王，象征祥瑞。", "传说中的百鸟之王，象征祥瑞。"},
        {"画像", "画成的人像，形象一般逼真。", "画成的人像，形象一般逼真。"},
    };
    // One stats object serves the whole loop, so the counts below are sums over every case, and
    // adding a case can change them.
    CleaningStats stats;
    for (const Case& c : cases) EXPECT_EQ(cleanMeaning(c.word, c.meaning, stats), c.expected) << c.word;
    EXPECT_EQ(stats.selfReferences, 2u);
    EXPECT_EQ(stats.measurements, 1u);
    EXPECT_EQ(stats.straySymbolEntries, 2u);
    EXPECT_EQ(stats.emptyEntries, 6u);  // 类似, 类推, 逊遁, 犀牛, 伟岸 and the empty one
}

TEST(BuilderWords, OnlyWholeModernSensesAreShown) {
    // A sense is sound when unsoundSense returns an empty reason. For example, a bare
    // cross-reference such as 同‘标志’ is refused, while 同‘嘉宾’ followed by a definition of its own
    // passes.
    struct Case {
        const char* word;
        const char* sense;
        bool sound;
    } cases[] = {
        {"比率", "比值。", true},
        {"光明", "光亮；明亮。", true},
        {"张楚", "号为“张楚”。", true},
        {"醇和", "（味道）", false},
        {"比照", "按照已有的（格式、标准、方法等）", false},
        {"士族", "又称世族”。", false},
        {"深圳市", "人口9916万（1995年）。", false},
        {"也门", "西亚国家。在阿拉伯半岛西南部，临红和阿拉伯海。", false},
        {"东莞市", "在广东省珠江三角洲东部。", false},
        {"方兴未艾", "方正在；兴兴起；艾停止。", false},
        {"锦上添花", "锦有彩色花纹的丝织品。在锦上再绣花。", false},
        {"莫桑比克", "南非国家。", false},
        {"认错", "承认错误。", true},
        {"义不容辞", "辞推辞。", false},
        {"尚方宝剑", "皇帝用的宝剑。尚方制作或储藏御用器物的官署。", false},
        {"如鱼得水", "好象鱼得到水一样。比喻有所凭借。", true},
        {"日益", "副词。", false},
        {"木瓜", "《诗·卫风》篇名。", false},
        {"领域", "犹领土。", false},
        {"青梅竹马", "语出李白《长干行》郎骑竹马来，绕床弄青梅。", false},
        {"柑子", "〈方〉柑。", false},
        {"士气", "士兵的战斗意志和勇气士气旺盛。", false},
        {"纨绔", "见“纨褲”。", false},
        {"标识", "同‘标志’。", false},
        {"佳宾", "同‘嘉宾’，尊贵的客人。", true},
        {"士的", "英语的音译。手杖。", false},
        {"士饱马腾", "唐韩愈《平淮西碑》“士饱而歌，马腾于槽。”", false},
        {"解毒", "中和机体内有桅的物质。", false},
        {"桅杆", "船上挂帆的杆子。", true},
        {"银婚", "西方风俗。", false},
        {"海洋", "和洋的统称。", false},
        {"和谐", "和睦协调。", true},
        {"恺悌", "和乐平易。", true},
        {"军事", "与军队或战争有关的事情。", true},
        {"喜剧", "戏剧类型之一。", true},
        {"月亮", "月球的通称。", true},
    };
    // Turns UTF-8 text into a u32string of code points, the form the sense check takes.
    auto u32 = [](const char* text) {
        std::vector<char32_t> cps = codePoints(text);
        return std::u32string(cps.begin(), cps.end());
    };
    for (const Case& c : cases) {
        std::string why = unsoundSense(u32(c.word), u32(c.sense));
        EXPECT_EQ(why.empty(), c.sound) << c.word << " " << why;
    }
}

// The word frequencies (essay.txt) and the team's words (words/) of a test folder, read as the
// builder reads them.
struct WordSources {
    // Both members are optional, so a failed load leaves them empty, and the ASSERT in
    // readWordSources stops there.
    std::optional<WordFrequencies> frequencies;
    std::optional<TeamWords> team;
};

// A filter that accepts every text, passed where the readers take a predicate on a character or
// word.
bool holdAll(std::string_view) {
    return true;
}

// ASSERT in a void helper only returns from the helper. Callers therefore wrap it in
// ASSERT_NO_FATAL_FAILURE so that the test stops too. It needs OpenCC's t2s configuration at the
// shown system path.
void readWordSources(const TempFolder& dir, WordSources& out) {
    std::string error;
    std::optional<ChineseConverter> t2s = ChineseConverter::open("/usr/share/opencc/t2s.json", error);
    ASSERT_TRUE(t2s) << error;
    out.frequencies = WordFrequencies::load(dir.path() / "essay.txt", *t2s, error);
    ASSERT_TRUE(out.frequencies) << error;
    out.team = readTeamWords(dir.path() / "words", holdAll, error);
    ASSERT_TRUE(out.team) << error;
}

// The team's words and the source's stand in one order, the commonest first: a word the team wrote
// because the source lacks it (决心) comes before the source's rarer words, and one modern text seldom
// uses comes last; a word the team wrote again shows only the team's sense; six words at most.
TEST(BuilderWords, TeamAndSourceWordsStandByHowCommonTheyAre) {
    TempFolder dir;
    // The source has six words. The team adds 判决, 决心 and 决定 and rewrites 决议. Going by the
    // frequencies, the six shown are 决定 (26000) down to 决胜 (900), with the team's sense for 决议.
    // 决算, 决口 and 判决, which has no frequency, fall outside the six.
    dir.write("explanation/决.json",
              "{\"决算\": \"根据预算执行的结果编制的会计报告。\", \"决口\": \"河堤被水冲出缺口。\", "
              "\"决议\": \"经会议讨论通过的决定。\", \"决战\": \"决定胜负的战斗。\", "
              "\"决斗\": \"两人约定用武器打斗。\", \"决胜\": \"决定最后的胜负。\"}");
    dir.write("essay.txt",
              "决定\t26000\n决心\t3500\n决议\t1900\n决战\t1200\n决斗\t1000\n决胜\t900\n"
              "决算\t800\n决口\t500\n");
    dir.write("words/a.tsv",
              "汉字\t词语\t释义\n决\t判决\t法院对案件作出决定。\n决\t决心\t坚定不移的意志。\n"
              "决\t决定\t对如何行动作出主张。\n决\t决议\t会议通过的决定。\n");
    WordSources sources;
    ASSERT_NO_FATAL_FAILURE(readWordSources(dir, sources));
    auto& [frequencies, team] = sources;
    WordExplanations words(dir.path() / "explanation", *frequencies, *team, holdAll);
    ExplanationStats stats;
    EXPECT_EQ(words.forCharacter("决", stats),
              "【决定】对如何行动作出主张。<br>【决心】坚定不移的意志。<br>【决议】会议通过的决定。<br>"
              "【决战】决定胜负的战斗。<br>【决斗】两人约定用武器打斗。<br>【决胜】决定最后的胜负。");
    // 3 counts the team words that were shown (决定, 决心 and 决议); 判决 was left out.
    EXPECT_EQ(stats.teamWords, 3u);
    // Without the source's words the team's rare word is still shown, after the common ones.
    WordExplanations teamOnly(dir.path() / "none", *frequencies, *team, holdAll);
    EXPECT_EQ(teamOnly.forCharacter("决", stats),
              "【决定】对如何行动作出主张。<br>【决心】坚定不移的意志。<br>【决议】会议通过的决定。<br>"
              "【判决】法院对案件作出决定。");
}

TEST(BuilderWords, TermsAndOldUsagesAreToldFromEverydayWords) {
    struct Case {
        const char* meaning;
        EntryKind kind;
    } cases[] = {
        {"以经济活动中签立的各种合同、产权转移书据、营业帐簿、权利许可证照等应税凭证文件为对象所课征的税。",
         EntryKind::Term},
        {"气鸣乐器。由嘴子、管身、喇叭口三部分组成。", EntryKind::Term},
        {"戏曲传统剧目。取材于《三国演义》。", EntryKind::Term},
        {"辽河以东的地区，就是辽宁的东部和南部。", EntryKind::Term},
        {"中国东北地区南部大河。", EntryKind::Term},
        {"①泛指两国（地区）间的贸易。②两国间在彼此保持贸易收支平衡基础上的贸易。", EntryKind::Term},
        {"剧团的旧称。", EntryKind::Obsolete},
        {"旧时戏班的主持人。", EntryKind::Obsolete},
        {"①古代掌管王后礼仪等事的女官。②对知识妇女的美称。", EntryKind::Obsolete},
        {"客观事物在人的头脑里留下的迹象。", EntryKind::Everyday},
        {"把文字、图形等印在纸上。", EntryKind::Everyday},
        {"①山和溪谷。②乡村。", EntryKind::Everyday},
        {"一种观赏植物，花大而艳丽，有“花中之王”之称。", EntryKind::Everyday},
    };
    auto u32 = [](std::string_view text) {
        std::vector<char32_t> cps = codePoints(text);
        return std::u32string(cps.begin(), cps.end());
    };
    for (const Case& c : cases) {
        std::string_view meaning = c.meaning;
        // The first sense is the text before ②, with a leading ① removed. entryKind judges both
        // the whole meaning and this first sense.
        std::string_view first = meaning.substr(0, meaning.find("②"));
        if (first.starts_with("①")) first.remove_prefix(std::string_view("①").size());
        EXPECT_EQ(entryKind(u32(meaning), u32(first)), c.kind) << c.meaning;
    }
    // A word modern text uses often is no term for its long handbook sense alone; a term's mark still
    // makes one.
    std::u32string battle =
        u32("敌对双方兵团、部队、分队、飞机、舰艇间进行的武装冲突。是实现战争目的的主要手段。"
            "是战役的组成部分。");
    EXPECT_EQ(entryKind(battle, battle), EntryKind::Term);
    // The third argument marks a word that modern text uses often.
    EXPECT_EQ(entryKind(battle, battle, true), EntryKind::Everyday);
    std::u32string horn = u32("气鸣乐器。由嘴子、管身、喇叭口三部分组成。");
    EXPECT_EQ(entryKind(horn, horn, true), EntryKind::Term);
}

// A term comes after every everyday word, even a rarer one; the character listed as its own word
// gives way to the other words and leaves room for one more.
TEST(BuilderWords, EverydayWordsComeBeforeTermsAndTheHeadCharacterGoes) {
    TempFolder dir;
    // 双曲线 ranks high in frequency (5000), but its sense makes it a term, so it sorts after all six
    // everyday words and falls out. The head character 双 (20000) is the team's word and is dropped
    // too, which leaves room for 双打.
    dir.write("explanation/双.json",
              "{\"双曲线\": \"圆锥曲线的一种。\", \"双方\": \"相对的两个人或两个集体。\", "
              "\"双手\": \"两只手。\", \"双亲\": \"父亲和母亲。\", \"双休\": \"每周休息两天。\", "
              "\"双数\": \"偶数。\", \"双打\": \"两人对两人的比赛。\"}");
    dir.write("essay.txt",
              "双\t20000\n双方\t9000\n双曲线\t5000\n双手\t4000\n双亲\t3000\n双休\t2000\n双数\t1500\n"
              "双打\t1000\n");
    dir.write("words/a.tsv", "汉字\t词语\t释义\n双\t双\t两个。\n");
    WordSources sources;
    ASSERT_NO_FATAL_FAILURE(readWordSources(dir, sources));
    auto& [frequencies, team] = sources;
    WordExplanations words(dir.path() / "explanation", *frequencies, *team, holdAll);
    ExplanationStats stats;
    EXPECT_EQ(words.forCharacter("双", stats),
              "【双方】相对的两个人或两个集体。<br>【双手】两只手。<br>【双亲】父亲和母亲。<br>"
              "【双休】每周休息两天。<br>【双数】偶数。<br>【双打】两人对两人的比赛。");
    // One term and one head word were left out. teamWords is 0 because the team's only word, 双
    // itself, was not shown.
    EXPECT_EQ(stats.termWords, 1u);
    EXPECT_EQ(stats.headWordsLeftOut, 1u);
    EXPECT_EQ(stats.teamWords, 0u);
    // With nothing else the character's own word stays.
    WordExplanations teamOnly(dir.path() / "none", *frequencies, *team, holdAll);
    // With no source words, the head character's own entry is all there is, and it is kept.
    EXPECT_EQ(teamOnly.forCharacter("双", stats), "【双】两个。");
}

TEST(BuilderWords, ABadTeamWordStopsWithFileLineAndReason) {
    const std::string header = "汉字\t词语\t释义\n";
    struct Case {
        const char* body;
        const char* failure;  // "" when the file reads
    } cases[] = {
        {"兮\t归去来兮\t辞官归隐的心愿，语出陶渊明的辞。\n# 注\n冀\t希冀\t希望。\n", ""},
        {"兮\t归去来兮\t辞官归隐的心愿\n", ":2: the sense of 归去来兮: no full stop at its end"},
        {"冀\t希望\t盼望。\n", ":2: 希望 does not hold 冀"},
        {"冀\t希冀\t希望。\n冀\t希冀\t盼望。\n", ":3: 希冀 is written twice for 冀"},
        {"冀\t希冀\n", ":2: 3 tab-separated fields expected, found 2"},
        {"冀北\t希冀\t希望。\n", ":2: \"冀北\" is not one character"},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        dir.write("words/a.tsv", header + c.body);
        std::string error;
        std::optional<TeamWords> words = readTeamWords(
            dir.path() / "words", [](std::string_view) { return true; }, error);
        // *c.failure == 0 tests for the empty string. The good file has 2 rows because the comment
        // line is not counted.
        if (*c.failure == 0) {
            ASSERT_TRUE(words) << error;
            EXPECT_EQ(words->rows, 2u);
            EXPECT_EQ(words->of.at("冀")[0].sense, "希望。");
        } else {
            EXPECT_FALSE(words);
            // The error must give the file name followed by ":LINE: " and the reason.
            EXPECT_NE(error.find(std::string("a.tsv") + c.failure), std::string::npos) << error;
        }
    }
}

TEST(BuilderGlosses, NoEnglishWhereChineseIsExpected) {
    // An empty gloss gives only the placeholder sentence; English text is appended after a label
    // and is not dropped.
    EXPECT_EQ(basicWithoutGloss(""), "暂无中文释义。");
    EXPECT_EQ(basicWithoutGloss("bright"), "暂无中文释义。（英文释义）bright");
    // The accepted characters include rare ones such as 亍 and 齄. Traditional forms, a Latin
    // letter, full-width punctuation and a two-character text are all refused.
    for (const char* c : {"啊", "蜒", "撼", "齄", "亍"}) EXPECT_TRUE(isGb2312Hanzi(c)) << c;
    for (const char* c : {"鬱", "龍", "A", "，", "明月"}) EXPECT_FALSE(isGb2312Hanzi(c)) << c;
}

TEST(BuilderGlosses, AFaultyGlossRowStopsTheBuildWithItsPlace) {
    auto gbk = [](std::string_view s) { return gbkCanHold(s); };
    struct Case {
        const char* b;         // the second file, after a.tsv (which glosses 明)
        const char* expected;  // the place and reason in the error, or "" for a good folder
    } cases[] = {
        {"汉字\t基本解释\n# note\n\n清\t（qīng）①水纯净，如“清澈”。\n", ""},
        {"汉字\t基本解释\n清\t纯净\t多余\n", "b.tsv:2: 2 tab-separated fields expected, found 3"},
        {"汉字\t基本解释\n清澈\t纯净\n", "b.tsv:2: \"清澈\" is not one character"},
        {"汉字\t基本解释\n清\t\n", "b.tsv:2: 清: the gloss is empty"},
        {"汉字\t基本解释\n清\tclear, pure\n", "b.tsv:2: 清: a Latin letter outside a reading in （）"},
        {"汉字\t基本解释\n清\t纯净，如“X光”。\n", "b.tsv:2: 清: a Latin letter outside a reading in （）"},
        {"汉字\t基本解释\n清\t纯净𠀀\n", "b.tsv:2: 清: the gloss has a character GBK cannot write"},
        {"汉字\t基本解释\n\n明\t光亮\n", "b.tsv:3: 明 is glossed twice (first at "},
        {"汉字\t释义\n清\t纯净\n", "b.tsv:1: the header is not 汉字<TAB>基本解释"},
    };
    // Each case gets a fresh folder. a.tsv always glosses 明, so a 明 in b.tsv clashes across the
    // two files. The good case shows that comment and blank lines are skipped and that Latin
    // letters are allowed inside a （） reading.
    for (const Case& c : cases) {
        TempFolder dir;
        dir.write("g/a.tsv", "汉字\t基本解释\n明\t光亮。\n");
        dir.write("g/b.tsv", c.b);
        std::string error;
        std::optional<CharacterValues> glosses = readGlosses(dir.path() / "g", gbk, error);
        if (std::string(c.expected).empty()) {
            ASSERT_TRUE(glosses) << error;
            // The two values are 明 from a.tsv and 清 from b.tsv.
            EXPECT_EQ(glosses->values.size(), 2u);
            EXPECT_EQ(glosses->values.at("清"), "（qīng）①水纯净，如“清澈”。");
        } else {
            EXPECT_FALSE(glosses) << c.b;
            EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        }
    }
}

TEST(BuilderGlosses, AFormBorrowsOnlyFromOneCertainStandardForm) {
    // Only 笃, 干 and 台 have a gloss of their own.
    auto glossed = [](const std::string& c) { return c == "笃" || c == "干" || c == "台"; };
    struct Case {
        const char* character;
        const char* opencc;
        std::vector<std::string> variants;
        const char* expected;
    } cases[] = {
        {"篤", "笃", {"笃"}, "笃"},                            // both sources
        {"篤", "笃", {}, "笃"},                                // OpenCC alone
        {"篤", "篤", {"笃"}, "笃"},                            // Unihan alone
        {"篤", "笃", {"干"}, ""},                              // they disagree
        {"乾", "乾", {"干", "乾"}, ""},                        // several simplified variants
        {"颱", "台", {"台"}, "台"},     {"鋆", "鋆", {}, ""},  // no other form
        {"鐶", "镮", {"镮"}, ""},                              // the form has no gloss of its own
    };
    // A form borrows a gloss only when OpenCC and Unihan agree on a single other form, or only one
    // of them offers one, and that form is glossed. For example, 乾 has two Unihan variants and
    // gets "", and 镮 has no gloss, so 鐶 gets "".
    for (const Case& c : cases)
        EXPECT_EQ(glossSource(c.character, c.opencc, c.variants, glossed), c.expected) << c.character;
}

TEST(BuilderTeamTables, PartlyWrittenSourcesGiveWholeRowsOnly) {
    TempFolder dir;
    const fs::path data = dir.path() / "data";
    dir.write("data/verdicts/number-verdicts.tsv", "1\t大吉\n2\t大凶\n3\t好\n82\t吉\n2\t吉\n");
    dir.write("data/texts/numbers.tsv",
              "Id\t解释一\t解释二\t解释三\t基业\t家庭\t健康\t含义\t数理暗示\n"
              "1\t一\t二\t三\t基\t家\t健\t含\t甲|乙\n"
              "2\t只写了一半\n");
    // Zoë and Theo, whose sex code is 9, are the two names left out.
    dir.write("data/texts/english_names.tsv",
              "Name\tSex\tCnword\tMorphology\tLanguag\tMean\n"
              "Charles\t1\t查尔斯\t\t英语\t强壮的\n"
              "Anna\t2\t安娜\t\t希腊语\t优雅\n"
              "Zoë\t2\t佐伊\t\t希腊语\t生命\n"
              "Theo\t9\t西奥\t\t希腊语\t神\n");
    // The article number and category come from the file name "02-胎教.html". Text before the first
    // marker is stray, and 空篇 has an empty body.
    dir.write("data/articles/育儿百科/02-胎教.html",
              "stray text\n<!-- 标题: 胎教入门 -->\n<p>第一篇</p>\n<!-- 标题: 空篇 -->\n\n"
              "<!-- 标题: 音乐胎教 -->\n<p>第二篇</p>\n<p>续</p>\n");
    // This file does not start with a number and a dash, so it is skipped and counted.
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
    // Each writer reads its own sources under data and adds every skipped record to report.
    writeNumberTable(data, *writer, report);
    writeThreeTalentTable(data, *writer, report);
    writeEnglishNameTable(data, *writer, report);
    writeArticleTables(data, *writer, report);
    ASSERT_TRUE(writer->finish(error)) << error;

    ReferenceStore store;
    ASSERT_TRUE(loadReferenceData(store, file.string(), nullptr));
    // Runs sql and collects column col of every row, converted from GBK to UTF-8.
    auto column = [&](const std::string& sql, int col) {
        std::vector<std::string> values;
        store.forEachRow(sql, {}, [&](const Statement& st) { values.push_back(gbkToUtf8(st.text(col))); });
        return values;
    };
    // Numbers 1 and 2 only (3 has no verdict word, 82 is out of range, the second 2 repeats); the
    // half-written text line leaves number 2 with a verdict and empty texts.
    EXPECT_EQ(column("select * from ND_八一灵动数"_gbk, 1), (std::vector<std::string>{"大吉", "大凶"}));
    EXPECT_EQ(column("select * from ND_八一灵动数"_gbk, 9), (std::vector<std::string>{"甲|乙", ""}));
    // No source was written for the three-talent table, so it stays empty.
    EXPECT_TRUE(column("select * from ND_三才配置"_gbk, 0).empty());
    // English names: the index letters are derived; a name GBK cannot write and a bad sex code go.
    EXPECT_EQ(column("select * from ND_EName", 3), (std::vector<std::string>{"Charles", "Anna"}));
    EXPECT_EQ(column("select * from ND_EName", 1), (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(column("select * from ND_EName", 2), (std::vector<std::string>{"ch", ""}));
    // 7 and 4 equal the letter counts of Charles and Anna.
    EXPECT_EQ(column("select * from ND_EName", 4), (std::vector<std::string>{"7", "4"}));
    // Articles: the category from the file name, bodies up to the next marker, the empty one gone.
    EXPECT_EQ(column("select * from ND_育儿百科"_gbk, 3), (std::vector<std::string>{"胎教入门", "音乐胎教"}));
    EXPECT_EQ(column("select * from ND_育儿百科"_gbk, 4),
              (std::vector<std::string>{"<p>第一篇</p>", "<p>第二篇</p>\n<p>续</p>"}));
    EXPECT_EQ(column("select * from ND_育儿百科"_gbk, 1), (std::vector<std::string>{"02", "02"}));
    EXPECT_EQ(column("select * from ND_育儿百科"_gbk, 2), (std::vector<std::string>{"胎教", "胎教"}));
    // No folder exists for this category, so its table is empty.
    EXPECT_TRUE(column("select * from ND_算命风水"_gbk, 0).empty());
    // Every left-out record was counted: 3 verdict lines, 1 text line, 2 names, stray text, the
    // empty article and the file with another name.
    EXPECT_EQ(report.skippedTotal(), 9u);
}

}  // namespace
}  // namespace lumivo::namedata
