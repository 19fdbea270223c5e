#include <gtest/gtest.h>

#include "text/characters.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

std::vector<std::string> utf8Pieces(std::string_view utf8) {
    std::vector<std::string> out;
    for (const std::string& c : splitCharacters(utf8ToGbk(utf8))) out.push_back(gbkToUtf8(c));
    return out;
}

TEST(GbkText, ConvertsBothWaysAndMarksWhatGbkCannotHold) {
    EXPECT_EQ(utf8ToGbk("张三"), "\xD5\xC5\xC8\xFD");
    EXPECT_EQ(gbkToUtf8("\xD5\xC5\xC8\xFD"), "张三");
    EXPECT_EQ(gbkToUtf8(utf8ToGbk("Ann 欧阳修，。")), "Ann 欧阳修，。");
    // An emoji has no GBK form: it becomes "?", and the text says so.
    EXPECT_EQ(utf8ToGbk("明😀"), "\xC3\xF7?");
    EXPECT_FALSE(gbkCanHold("明😀"));
    EXPECT_TRUE(gbkCanHold("明"));
    // Malformed input gives the empty text rather than a guess.
    EXPECT_EQ(utf8ToGbk("\xE6\x98"), "");
    EXPECT_EQ(gbkToUtf8("\xD5"), "");
    EXPECT_EQ(utf8ToGbk(""), "");
    EXPECT_EQ("张"_gbk, "\xD5\xC5");
}

TEST(SplitCharacters, CutsAtTheByteAboveZ) {
    struct Case {
        std::string text;  // UTF-8 unless raw
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"张三", {"张", "三"}},
        {"Ann", {"A", "n", "n"}},
        {"   ", {}},
        {"", {}},
        {"张 三", {"张", " ", "三"}},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8Pieces(c.text), c.pieces) << c.text;

    // The brace (123) begins a two-byte piece, as every byte above 122 does.
    EXPECT_EQ(splitCharacters("a{b"), (std::vector<std::string>{"a", "{b"}));
    // A lead byte at the very end stands alone; nothing is read past the text.
    std::string lone = "a\xD5";
    EXPECT_EQ(splitCharacters(lone), (std::vector<std::string>{"a", "\xD5"}));
}

TEST(KeepHanzi, KeepsOnlyTheHanziOfGb2312) {
    // 圣, a space, 诚, a full-width comma, the letter A and 杰: the three hanzi stay.
    EXPECT_EQ(gbkToUtf8(keepHanzi(utf8ToGbk("圣 诚，A杰"))), "圣诚杰");
    EXPECT_EQ(gbkToUtf8(keepHanzi(utf8ToGbk("明明1２"))), "明明");  // duplicates stay, digits go
    EXPECT_EQ(keepHanzi(utf8ToGbk("ａｂｃ，。")), "");                 // full-width symbols go
    EXPECT_EQ(keepHanzi("\xD5"), "");                                 // a lone lead byte is no character
}

TEST(FindWholeCharacter, NeverMatchesInsideATwoByteCharacter) {
    const std::string text = utf8ToGbk("张三");  // D5 C5 C8 FD
    EXPECT_EQ(findWholeCharacter(text, utf8ToGbk("三")), 2u);
    EXPECT_EQ(findWholeCharacter(text, "\xC5\xC8"), std::string_view::npos);  // straddles two characters
    EXPECT_TRUE(containsWholeCharacter(utf8ToGbk("欧阳修"), utf8ToGbk("欧阳")));
    EXPECT_FALSE(containsWholeCharacter(utf8ToGbk("阳欧"), utf8ToGbk("欧阳")));
    EXPECT_EQ(findWholeCharacter("abc", ""), 0u);
}

}  // namespace
}  // namespace lumivo
