#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>

#include "text/characters.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"
#include "text/name_check.h"
#include "text/placeholder.h"
#include "text/utf8.h"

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

// glibc's converter on its own, as the program used it for every text: the reference for the
// conversions the program keeps per character.
std::optional<std::string> byIconv(const char* to, const char* from, std::string_view in) {
    iconv_t cd = iconv_open(to, from);
    std::string out(in.size() * 4 + 4, '\0');
    char* src = const_cast<char*>(in.data());
    char* dst = out.data();
    size_t srcLeft = in.size(), dstLeft = out.size();
    const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (rc == static_cast<size_t>(-1)) return std::nullopt;
    out.resize(out.size() - dstLeft);
    return out;
}

// Every character of the basic plane and every two-byte GBK code, alone, twice over (the second time
// from what the first kept) and between other characters, converts as iconv converts it.
TEST(GbkText, EveryCharacterConvertsAsIconvConvertsIt) {
    size_t checked = 0;
    for (char32_t cp = 1; cp < 0x10000; ++cp) {
        const std::string c = encodeUtf8(cp);
        if (c.empty()) continue;  // a surrogate
        const std::optional<std::string> gbk = byIconv("CP936", "UTF-8", c);
        const std::string expected = gbk ? *gbk : "?";
        for (int pass = 0; pass < 2; ++pass)
            ASSERT_EQ(utf8ToGbk(c), expected) << std::hex << static_cast<uint32_t>(cp);
        ASSERT_EQ(utf8ToGbk("a" + c + "明"), "a" + expected + "\xC3\xF7")
            << std::hex << static_cast<uint32_t>(cp);
        ++checked;
    }
    for (unsigned lead = 0x81; lead <= 0xFE; ++lead)
        for (unsigned trail = 0x00; trail <= 0xFF; ++trail) {
            const std::string c{static_cast<char>(lead), static_cast<char>(trail)};
            const std::optional<std::string> utf8 = byIconv("UTF-8", "CP936", c);
            for (int pass = 0; pass < 2; ++pass)
                ASSERT_EQ(gbkToUtf8(c), utf8.value_or("")) << std::hex << lead << trail;
            const std::optional<std::string> within = byIconv("UTF-8", "CP936", "a" + c + "\xC3\xF7");
            ASSERT_EQ(gbkToUtf8("a" + c + "\xC3\xF7"), within.value_or("")) << std::hex << lead << trail;
            ++checked;
        }
    for (unsigned b = 0x01; b <= 0xFF; ++b) {
        const std::string c(1, static_cast<char>(b));
        EXPECT_EQ(gbkToUtf8(c), byIconv("UTF-8", "CP936", c).value_or("")) << std::hex << b;
    }
    EXPECT_GT(checked, 90000u);
}

TEST(Utf8Text, OnlyWellFormedTextIsUtf8) {
    struct Case {
        std::string_view bytes;
        bool wellFormed;
        std::string_view why;
    };
    const Case cases[] = {
        {"", true, "empty"},
        {"A\xC2\x80\xE6\x98\x8E\xF0\x9F\x98\x80", true, "one to four bytes"},
        {"\xF4\x8F\xBF\xBF", true, "U+10FFFF"},
        {"\xC0\x80", false, "overlong NUL"},
        {"\xC1\xBF", false, "overlong two bytes"},
        {"\xE0\x9F\xBF", false, "overlong three bytes"},
        {"\xF0\x8F\xBF\xBF", false, "overlong four bytes"},
        {"\xED\xA0\x80", false, "a surrogate"},
        {"\xF4\x90\x80\x80", false, "above U+10FFFF"},
        {"\xE6\x98", false, "cut off"},
        {"\x80", false, "a lone continuation byte"},
        {"\xFF", false, "never in UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(isWellFormedUtf8(c.bytes), c.wellFormed);
        EXPECT_EQ(decodeUtf8(c.bytes).has_value(), c.wellFormed);
        // The conversion promises "" for anything that is not UTF-8, never a guess.
        if (!c.wellFormed) {
            EXPECT_EQ(utf8ToGbk(c.bytes), "");
            EXPECT_FALSE(gbkCanHold(c.bytes));
            EXPECT_EQ(utf8ToGbk("明" + std::string(c.bytes)), "");
        }
    }
    EXPECT_EQ(decodeUtf8("A明😀"), std::u32string(U"A明😀"));
    for (char32_t cp : {U'A', U'\u00E9', U'明', U'\U0001F600'})
        EXPECT_EQ(decodeUtf8(encodeUtf8(cp)), std::u32string(1, cp));
    EXPECT_EQ(encodeUtf8(0xD800), "");
    EXPECT_EQ(encodeUtf8(0x110000), "");
}

// Marks are filled in one pass from left to right: a value is never searched for marks, and braces that
// are no mark (a style sheet's) stay.
TEST(FillPlaceholders, FillsEachMarkOnceAndNeverAValue) {
    const std::vector<std::pair<std::string, std::string>> marks = {
        {"{a}", "{b}"}, {"{b}", "B"}, {"{ab}", "AB"}, {"{empty}", ""}};
    struct Case {
        const char* page;
        const char* filled;
    };
    const Case cases[] = {{"{a}", "{b}"},
                          {"{b}{a}{b}", "B{b}B"},
                          {"x{ab}y{empty}z", "xAByz"},
                          {"body { margin: 0px; }", "body { margin: 0px; }"},
                          {"{{b}}", "{B}"},
                          {"{c}{b", "{c}{b"},
                          {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(fillPlaceholders(c.page, marks), c.filled) << c.page;
}

TEST(SplitCharacters, CutsAtTheByteAboveZ) {
    struct Case {
        std::string text;  // UTF-8 unless raw
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"张三", {"张", "三"}}, {"Ann", {"A", "n", "n"}}, {"   ", {}}, {"", {}}, {"张 三", {"张", " ", "三"}},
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
    EXPECT_EQ(keepHanzi(utf8ToGbk("ａｂｃ，。")), "");              // full-width symbols go
    EXPECT_EQ(keepHanzi("\xD5"), "");                               // a lone lead byte is no character
}

TEST(FindWholeCharacter, NeverMatchesInsideATwoByteCharacter) {
    const std::string text = utf8ToGbk("张三");  // D5 C5 C8 FD
    EXPECT_EQ(findWholeCharacter(text, utf8ToGbk("三")), 2u);
    EXPECT_EQ(findWholeCharacter(text, "\xC5\xC8"), std::string_view::npos);  // straddles two characters
    EXPECT_TRUE(containsWholeCharacter(utf8ToGbk("欧阳修"), utf8ToGbk("欧阳")));
    EXPECT_FALSE(containsWholeCharacter(utf8ToGbk("阳欧"), utf8ToGbk("欧阳")));
    EXPECT_EQ(findWholeCharacter("abc", ""), 0u);
}

TEST(NamePartCheck, OneOrTwoChineseCharactersWithoutTheBlanksAround) {
    const std::string kEmptyFamily = "请输入姓氏", kBadFamily = "姓氏应为一个或两个汉字,请重新输入!";
    const std::string kEmptyGiven = "请输入名字", kBadGiven = "名字应为一个或两个汉字,请重新输入!";
    struct Case {
        const char* utf8;
        NamePartKind kind;
        const char* text;     // the accepted part, or "" when refused
        std::string message;  // UTF-8
    };
    const Case cases[] = {
        {"张", NamePartKind::Family, "张", ""},
        {"欧阳", NamePartKind::Family, "欧阳", ""},
        {"  张\t", NamePartKind::Family, "张", ""},
        {"\u3000伟\u3000", NamePartKind::Given, "伟", ""},  // full-width blanks too
        {"圞", NamePartKind::Family, "圞", ""},             // GBK beyond GB2312
        {"〇", NamePartKind::Given, "〇", ""},
        {"", NamePartKind::Family, "", kEmptyFamily},
        {"   ", NamePartKind::Given, "", kEmptyGiven},
        {"司马相", NamePartKind::Family, "", kBadFamily},
        {"张a", NamePartKind::Family, "", kBadFamily},
        {"张 三", NamePartKind::Family, "", kBadFamily},
        {"1", NamePartKind::Given, "", kBadGiven},
        {"ab", NamePartKind::Given, "", kBadGiven},
        {"，", NamePartKind::Given, "", kBadGiven},  // a full-width comma is no character of a name
        {"\xF0\xA0\x80\x80", NamePartKind::Given, "", kBadGiven},  // outside GBK
        {"😀", NamePartKind::Given, "", kBadGiven},
    };
    for (const Case& c : cases) {
        const NamePartCheck check = checkNamePartUtf8(c.utf8, c.kind);
        EXPECT_EQ(gbkToUtf8(check.text), c.text) << c.utf8;
        EXPECT_EQ(gbkToUtf8(check.message), c.message) << c.utf8;
    }
    // A lone lead byte at the end of GBK text is no character.
    EXPECT_FALSE(checkNamePart("\xD5\xC5\xD5", NamePartKind::Family).ok());
}

}  // namespace
}  // namespace lumivo
