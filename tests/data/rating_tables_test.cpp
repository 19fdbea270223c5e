// The builder's readers of the character ratings and the everyday words: a line that does not fit
// stops the build with its file, line and reason.
#include <gtest/gtest.h>

#include "rating_tables.h"

namespace lumivo::namedata {
namespace {

// The characters the parsers accept. Any other string, including a two-character one such as 浩然,
// is unknown.
bool known(const std::string& c) {
    for (const char* k : {"浩", "然", "等", "吃", "饭", "谁", "婷"})
        if (c == k) return true;
    return false;
}

TEST(RatingTables, CharacterRatingsReadEveryFieldStrictly) {
    std::string error;
    // A # line and a blank line are skipped. The fourth field, the reason, may be absent or empty.
    // 谁 is passed as the unfit-character set.
    auto ok = parseCharacterRatings(
        "# 字\t评级\t叠用\t理由\n浩\t佳\t否\n\n等\t慎\t否\t虚词，表示等待\n婷\t佳\t可\t\n", "r.tsv", known,
        {"谁"}, error);
    ASSERT_TRUE(ok) << error;
    ASSERT_EQ(ok->size(), 3u);
    EXPECT_EQ((*ok)[1].reason, "虚词，表示等待");
    EXPECT_EQ((*ok)[2].doubling, "可");

    struct Case {
        const char* text;
        const char* error;
    };
    // Each case is read alone and must fail with exactly this message. The line counts in it
    // include skipped # lines.
    const Case cases[] = {
        {"浩\t佳\n", "r.tsv:1: 3 to 4 tab-separated fields expected, found 2"},
        {"浩\t好\t可\n", "r.tsv:1: the rating \"好\" is none of 佳 可 慎"},
        {"浩\t佳\t行\n", "r.tsv:1: the doubling \"行\" is none of 可 否"},
        {"浩然\t佳\t可\n", "r.tsv:1: unknown character \"浩然\""},
        {"# x\n浩\t佳\t可\n浩\t可\t可\n", "r.tsv:3: 浩 is listed twice (first on line 1)"},
        {"谁\t慎\t否\t代词\n", "r.tsv:1: 谁 is in the unfit-character table, which alone judges it"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(parseCharacterRatings(c.text, "r.tsv", known, {"谁"}, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(RatingTables, EverydayWordsAreTwoKnownCharactersOnce) {
    std::string error;
    // A word may stand alone or carry a second field. Both characters must be known, and a word
    // may appear only once.
    auto ok = parseEverydayWords("吃饭\t做饭吃饭\n浩然\n", "w.tsv", known, error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(ok->size(), 2u);
    EXPECT_FALSE(parseEverydayWords("吃\t动作\n", "w.tsv", known, error));
    EXPECT_EQ(error, "w.tsv:1: a word of two characters expected: 吃");
    EXPECT_FALSE(parseEverydayWords("吃饭\n吃饭\t重\n", "w.tsv", known, error));
    EXPECT_EQ(error, "w.tsv:2: 吃饭 is listed twice");
    EXPECT_FALSE(parseEverydayWords("吃菜\n", "w.tsv", known, error));
    EXPECT_EQ(error, "w.tsv:1: unknown character \"菜\" in 吃菜");
}

TEST(RatingTables, CharacterSexesNameARatedCharacterWithAReason) {
    std::string error;
    const std::set<std::string> rated = {"婷", "浩"};
    auto ok =
        parseCharacterSexes("# 字\t性别\t理由\n婷\t女\t女名常用\n浩\t男\t男名常用\n", "s.tsv", rated, error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ((*ok)[0].sex, "女");
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"然\t男\t男名\n", "s.tsv:1: 然 has no line in the character ratings"},
        {"婷\t妇\t女名\n", "s.tsv:1: the sex \"妇\" is neither 男 nor 女"},
        {"婷\t女\t\n", "s.tsv:1: 婷 has no reason"},
        {"婷\t女\n", "s.tsv:1: 3 tab-separated fields expected, found 2"},
        {"婷\t女\t女名\n婷\t女\t女名\n", "s.tsv:2: 婷 is listed twice"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(parseCharacterSexes(c.text, "s.tsv", rated, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace lumivo::namedata
