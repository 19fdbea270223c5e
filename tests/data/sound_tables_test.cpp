// The builder's readers of the sound tables: every line that does not fit stops the build with its line.
#include <gtest/gtest.h>

#include "sound_tables.h"

namespace lumivo::namedata {
namespace {

// Nine characters are known, and the second lambda gives their readings; anything it does not name
// falls to the last return, which among the known characters is only 谁. The expected messages
// follow from this: 鬼 is unknown, and 死 has only sǐ, so si4 and shi are refused while si3 and a
// toneless si fit.
SoundTableRules rules() {
    return {[](const std::string& c) {
                return c == "肚" || c == "子" || c == "疼" || c == "死" || c == "人" || c == "谁" ||
                       c == "单" || c == "万" || c == "俟";
            },
            [](const std::string& c) -> std::vector<std::string> {
                if (c == "肚") return {"dù", "dǔ"};
                if (c == "子") return {"zǐ", "zi"};
                if (c == "疼") return {"téng"};
                if (c == "死") return {"sǐ"};
                if (c == "人") return {"rén"};
                if (c == "单") return {"dān", "shàn", "chán"};
                if (c == "万") return {"wàn", "mò"};
                if (c == "俟") return {"sì", "qí"};
                return {"shuí", "shéi"};
            }};
}

TEST(SoundTables, HomophoneLinesThatDoNotFitStopWithTheirLine) {
    const std::string header = "# 注释\n词语\t拼音\t类别\n";
    std::string error;
    auto ok =
        parseHomophones(header + "肚子疼\tdu zi teng\t可笑\n死人\tsi3 ren\t不吉\n", "h.tsv", rules(), error);
    ASSERT_TRUE(ok) << error;
    ASSERT_EQ(ok->size(), 2u);
    EXPECT_EQ((*ok)[1].pinyin, "si3 ren");

    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {"肚子疼\tdu zi\t可笑", "h.tsv:3: 肚子疼 has 3 characters but 2 syllables"},
        {"肚子疼\tdu zi teng", "h.tsv:3: 3 tab-separated fields expected, found 2"},
        {"死人\tsi4 ren\t不吉", "h.tsv:3: 死 has no reading si4"},
        {"死人\tshi ren\t不吉", "h.tsv:3: 死 has no reading shi"},
        {"死人\tsi3ren\t不吉", "h.tsv:3: 死人 has 2 characters but 1 syllables"},
        {"死人\tsi9 ren\t不吉",
         "h.tsv:3: \"si9\" is not a syllable (letters, then a tone 1-4 if it matters)"},
        {"死人\tsi ren\t难听", "h.tsv:3: the kind \"难听\" is none of 不吉 疾病 粗俗 贬义 可笑"},
        {"死\tsi\t不吉", "h.tsv:3: a word of two or three characters expected: 死"},
        {"死鬼\tsi gui\t不吉", "h.tsv:3: unknown character \"鬼\" in 死鬼"},
        {"死人\tsi ren\t不吉\n死人\tsi ren\t不吉", "h.tsv:4: 死人 is listed twice (first as record 1)"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(parseHomophones(header + c.line + "\n", "h.tsv", rules(), error)) << c.line;
        EXPECT_EQ(error, c.error);
    }
    EXPECT_FALSE(parseHomophones("词语\t读音\t类别\n", "h.tsv", rules(), error));
    EXPECT_EQ(error, "h.tsv:1: the header is not the expected one");
}

TEST(SoundTables, UnfitCharactersAndSurnameReadingsAreCheckedToo) {
    std::string error;
    auto unfit =
        parseUnfitCharacters("汉字\t类别\t说明\n谁\t代词\t\n死\t死亡\t死亡之死\n", "u.tsv", rules(), error);
    ASSERT_TRUE(unfit) << error;
    EXPECT_EQ(unfit->front().kind, "代词");
    EXPECT_EQ(unfit->back().note, "死亡之死");
    EXPECT_FALSE(parseUnfitCharacters("汉字\t类别\t说明\n谁\t坏\t\n", "u.tsv", rules(), error));
    // The first 26 bytes reach exactly to the end of "is", because 坏 takes three bytes in UTF-8;
    // the list of kinds after it is left unchecked.
    EXPECT_EQ(error.substr(0, 26), "u.tsv:2: the kind \"坏\" is");
    // Two characters in the one field are reported together as a single unknown character.
    EXPECT_FALSE(parseUnfitCharacters("汉字\t类别\t说明\n谁谁\t代词\t\n", "u.tsv", rules(), error));
    EXPECT_EQ(error, "u.tsv:2: unknown character \"谁谁\"");

    // 单 fits with shàn, one of its three readings. The same syllable with another tone, shán, is
    // refused, and 万俟 needs a syllable for each of its two characters.
    auto surnames = parseSurnameReadings("姓氏\t拼音\n单\tshàn\n万俟\tmò qí\n", "s.tsv", rules(), error);
    ASSERT_TRUE(surnames) << error;
    EXPECT_EQ(surnames->size(), 2u);
    EXPECT_FALSE(parseSurnameReadings("姓氏\t拼音\n单\tshán\n", "s.tsv", rules(), error));
    EXPECT_EQ(error, "s.tsv:2: 单 has no reading shán");
    EXPECT_FALSE(parseSurnameReadings("姓氏\t拼音\n万俟\tmò\n", "s.tsv", rules(), error));
    EXPECT_EQ(error, "s.tsv:2: 万俟 needs one reading per character");
}

TEST(SoundTables, StandardCharactersNeedAllThreeLevels) {
    std::string text = "# kTGH\n";
    // The 8,105 lines number U+4E01 onward from 1 to 8,105, and one more line is numbered 8,106.
    // The result keeps exactly 8,105 characters.
    for (int n = 1; n <= 8105; ++n) {
        char line[64];
        std::snprintf(line, sizeof line, "U+%X\tkTGH\t2013:%d\n", 0x4E00 + n, n);
        text += line;
    }
    text += "U+AC00\tkTGH\t2013:8106\n";
    std::vector<std::string> standard = tableCharactersOf(text, kStandardCharacterCount);
    ASSERT_EQ(standard.size(), 8105u);
    EXPECT_EQ(standard.front(), "丁");  // U+4E01
    // Erases the U+4E01 line through its line break, which leaves the numbers 2 to 8,106. The
    // result is then empty, so a gap in the numbering gives no table at all, not a shorter one.
    text.erase(text.find("U+4E01"), text.find('\n', text.find("U+4E01")) + 1 - text.find("U+4E01"));
    EXPECT_TRUE(tableCharactersOf(text, kStandardCharacterCount).empty());
}

}  // namespace
}  // namespace lumivo::namedata
