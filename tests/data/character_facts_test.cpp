// The facts of the character table a parent can check: surname forms, traditional forms with their
// counts, main readings, Chinese glosses and whole detailed explanations.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "generation/builtin_lists.h"
#include "refdata/schema.h"
#include "reference_data_fixture.h"
#include "text/characters.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

using lumivo::testing::ReferenceDataTest;

// Decodes UTF-8 into code points, taking the count of continuation bytes from the lead byte alone.
// For example, "中" is E4 B8 AD: the mask keeps 0x4, then 0x4<<6|0x38 gives 0x138, and
// 0x138<<6|0x2D gives 0x4E2D.
std::u32string codePoints(const std::string& utf8) {
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) {
        auto b = static_cast<unsigned char>(utf8[i]);
        int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
        // The mask narrows as the sequence lengthens: one extra byte keeps 5 bits (0x1F), two keep
        // 4 (0x0F) and three keep 3 (0x07).
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        // The size bound stops reading at the string's end, so a cut-off sequence yields a partial
        // value and i still jumps past the end, which ends the loop.
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
        out += c;
        i += extra + 1;
    }
    return out;
}

// Gathers GBK characters from five built-in lists plus column 1 of every surname row into one set,
// so repeats collapse and the comma separators of the lists are dropped.
std::set<std::string> nameCharacters(const std::vector<std::vector<std::string>>& surnames) {
    std::set<std::string> chars;
    for (BuiltinList list :
         {BuiltinList::PetNameChars, BuiltinList::ClassicMaleChars, BuiltinList::ClassicFemaleChars,
          BuiltinList::ClassicMaleNames, BuiltinList::ClassicFemaleNames})
        for (const std::string& c : splitCharacters(builtinList(list)))
            if (c != ",") chars.insert(c);
    for (const auto& s : surnames)
        for (const std::string& c : splitCharacters(s[1])) chars.insert(c);
    return chars;
}

TEST_F(ReferenceDataTest, AFamilyNameIsCountedByItsSurnameForm) {
    struct Case {
        const char* hanzi;
        const char* form;
        int strokes;
    } cases[] = {
        {"范", "范", 11}, {"于", "于", 3},  {"余", "余", 7},  {"欧", "歐", 15}, {"阳", "陽", 17},
        {"钟", "鍾", 17}, {"叶", "葉", 15}, {"张", "張", 11}, {"王", "王", 4},  {"后", "后", 6},
        {"党", "党", 10}, {"咸", "咸", 9},  {"干", "干", 3},  {"台", "台", 5},  {"游", "游", 13},
        {"涂", "涂", 11}, {"朴", "朴", 6},  {"岳", "岳", 8},  {"种", "种", 9},
    };
    for (const Case& c : cases) {
        // The table stores GBK, so both the query literal and the UTF-8 case character are
        // converted before the lookup.
        auto r = rows("select * from ND_姓氏字形 where 汉字=?"_gbk, {utf8ToGbk(c.hanzi)});
        // ASSERT rather than EXPECT, so a missing or duplicated row stops the test before r[0] is
        // read.
        ASSERT_EQ(r.size(), 1u) << c.hanzi;
        EXPECT_EQ(gbkToUtf8(r[0][surnameform::kForm]), c.form) << c.hanzi;
        // Strokes are compared as text, so the stored count must be plain decimal with no padding.
        EXPECT_EQ(r[0][surnameform::kStrokes], std::to_string(c.strokes)) << c.hanzi;
    }
    // Every character of every surname has its form.
    for (const auto& s : rows("select * from ND_百家姓"_gbk))
        for (const std::string& c : splitCharacters(s[1]))
            EXPECT_EQ(rows("select * from ND_姓氏字形 where 汉字=?"_gbk, {c}).size(), 1u) << gbkToUtf8(c);
}

// Checks the traditional form and its stroke count for characters that are their own form (征 8)
// and for ones that change (范 to 範, 15).
TEST_F(ReferenceDataTest, TheTraditionalFormShownIsTheOneCounted) {
    struct Case {
        const char* hanzi;
        const char* traditional;
        int strokes;
    } cases[] = {
        {"征", "征", 8},  {"斗", "斗", 4},  {"采", "采", 8}, {"占", "占", 5},  {"岩", "岩", 8},
        {"栗", "栗", 10}, {"郁", "郁", 13}, {"里", "里", 7}, {"系", "系", 7},  {"范", "範", 15},
        {"张", "張", 11}, {"梦", "夢", 14}, {"于", "于", 3}, {"钟", "鍾", 17}, {"发", "發", 12},
    };
    for (const Case& c : cases) {
        auto r = rows("select * from ND_CNWord where 汉字=?"_gbk, {utf8ToGbk(c.hanzi)});
        ASSERT_EQ(r.size(), 1u) << c.hanzi;
        EXPECT_EQ(gbkToUtf8(r[0][cnword::kTraditional]), c.traditional) << c.hanzi;
        EXPECT_EQ(r[0][cnword::kTraditionalStrokes], std::to_string(c.strokes)) << c.hanzi;
    }
}

TEST_F(ReferenceDataTest, TheMainReadingIsTheOneANameUses) {
    // The page shows 拼音2 (every reading, the main one first); 拼音1 is the main one without tone.
    struct Case {
        const char* hanzi;
        const char* main;
        const char* plain;
    } cases[] = {
        {"子", "zǐ", "zi"},     {"长", "cháng", "chang"}, {"罗", "luó", "luo"}, {"地", "dì", "di"},
        {"漂", "piāo", "piao"}, {"缝", "féng", "feng"},   {"的", "dì", "di"},   {"斗", "dǒu", "dou"},
    };
    for (const Case& c : cases) {
        auto r = rows("select * from ND_CNWord where 汉字=?"_gbk, {utf8ToGbk(c.hanzi)});
        ASSERT_EQ(r.size(), 1u) << c.hanzi;
        // 拼音2 holds every reading separated by commas, main first.
        std::string all = gbkToUtf8(r[0][cnword::kPinyin2]);
        // With no comma, find gives npos and substr keeps the whole list, so a single reading is
        // its own main reading.
        EXPECT_EQ(all.substr(0, all.find(',')), c.main) << c.hanzi << ": " << all;
        // 拼音1 is ASCII, identical in GBK and UTF-8, so it is compared without conversion.
        EXPECT_EQ(r[0][cnword::kPinyin1], c.plain) << c.hanzi;
    }
    // Every reading is kept.
    auto chang = rows("select * from ND_CNWord where 汉字=?"_gbk, {"长"_gbk});
    EXPECT_NE(gbkToUtf8(chang[0][cnword::kPinyin2]).find("zhǎng"), std::string::npos);
}

TEST_F(ReferenceDataTest, EveryGb2312CharacterHasAChineseGloss) {
    // No basic gloss may still carry the 〔英〕 marker.
    EXPECT_EQ(count("select count(*) from ND_CNWord where 基本解释 like ?"_gbk, {"%〔英〕%"_gbk}), 0);
    size_t characters = 0;
    std::vector<std::string> without;
    // Walks every GB2312 hanzi position: lead bytes 0xB0 to 0xF7 and trail bytes 0xA1 to 0xFE give
    // 72 × 94 = 6768 places.
    for (int lead = 0xB0; lead <= 0xF7; ++lead) {
        for (int trail = 0xA1; trail <= 0xFE; ++trail) {
            // Skipping 0xD7FA to 0xD7FE removes 5 places, leaving the 6763 expected below.
            if (lead == 0xD7 && trail >= 0xFA) continue;  // empty places after level 1
            std::string c{static_cast<char>(lead), static_cast<char>(trail)};
            ++characters;
            auto r = rows("select * from ND_CNWord where 汉字=?"_gbk, {c});
            // A missing or duplicated row counts as no gloss, and so does the 暂无中文释义 placeholder.
            std::string gloss = r.size() == 1 ? gbkToUtf8(r[0][cnword::kBasic]) : "";
            if (gloss.empty() || gloss.find("暂无中文释义") != std::string::npos)
                without.push_back(gbkToUtf8(c));
        }
    }
    EXPECT_EQ(characters, 6763u);
    std::ostringstream sample;
    // The failure message lists at most 40 of the characters.
    for (size_t i = 0; i < without.size() && i < 40; ++i) sample << without[i];
    EXPECT_TRUE(without.empty()) << without.size() << " GB2312 characters without a Chinese gloss, e.g. "
                                 << sample.str();
}

// Every entry of the detailed explanation of a name character reads whole: paired quotes and
// brackets, no figure (a lost decimal point shows as 人口9916万), a sentence end, no placeholder; and
// no character of the built-in given-name lists is without one.
TEST_F(ReferenceDataTest, DetailedExplanationsOfNameCharactersAreWholeAndNeverEmpty) {
    // Returns an empty string for a sound entry, otherwise the first reason found. The word is the
    // text between the leading 【 and the first 】, and the meaning is everything after it.
    auto fault = [](const std::u32string& entry) -> std::string {
        size_t close = entry.find(U'】');
        if (entry.empty() || entry[0] != U'【' || close == std::u32string::npos) return "no 【word】";
        std::u32string word = entry.substr(1, close - 1), meaning = entry.substr(close + 1);
        if (meaning.empty()) return "no meaning";
        // An entry such as 【X】见“X”。 refers to its own word.
        for (const char32_t* self : {U"见“", U"同“", U"作“"})
            if (meaning.find(self + word + U"”") != std::u32string::npos) return "points to itself";
        // Only the counts of opening and closing marks must match; their order is not checked.
        for (auto [open, shut] : {std::pair{U'“', U'”'}, std::pair{U'（', U'）'}, std::pair{U'《', U'》'}})
            if (std::count(meaning.begin(), meaning.end(), open) !=
                std::count(meaning.begin(), meaning.end(), shut))
                return "an unpaired mark";
        char32_t last = meaning.back(), before = meaning.size() > 1 ? meaning[meaning.size() - 2] : 0;
        auto stop = [](char32_t c) { return c == U'。' || c == U'！' || c == U'？'; };
        // Passes 。 ！ ？ at the end, or ” or ） right after one of them. So "…之称。”" passes and "…之称”"
        // fails; a one-character meaning has before = 0.
        if (!stop(last) && !((last == U'”' || last == U'）') && stop(before))) return "no sentence end";
        static const std::u32string kSigns = U"，。；：、？！“”‘’（）《》〈〉…—·①②③";
        for (char32_t c : meaning) {
            // Only CJK Unified Ideographs, Extension A and the listed signs pass, so any digit,
            // Latin letter or space fails.
            bool ideograph = (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF);
            if (!ideograph && kSigns.find(c) == std::u32string::npos) return "a figure, letter or stray mark";
        }
        return {};
    };
    // given holds only the three given-name lists, and all adds the name characters and surnames;
    // an empty explanation is reported only for characters in given.
    std::set<std::string> given, all = nameCharacters(rows("select * from ND_百家姓"_gbk));
    for (BuiltinList list :
         {BuiltinList::MaleGivenChars, BuiltinList::FemaleGivenChars, BuiltinList::PetNameChars})
        for (const std::string& c : splitCharacters(builtinList(list)))
            if (c != ",") given.insert(c);
    all.insert(given.begin(), given.end());
    size_t entries = 0, faulty = 0;
    std::string empty, example;
    for (const std::string& c : all) {
        auto r = rows("select * from ND_CNWord where 汉字=?"_gbk, {c});
        std::string text = r.size() == 1 ? gbkToUtf8(r[0][cnword::kDetailed]) : "";
        if (text.empty()) {
            if (given.count(c) != 0) empty += gbkToUtf8(c);
            continue;
        }
        // Entries are split on <br>. The <= lets a trailing <br> yield a final empty entry, which
        // fault reports as "no 【word】". After the last entry, end equals size and start passes it
        // by 4, ending the loop.
        for (size_t start = 0; start <= text.size();) {
            size_t end = text.find("<br>", start);
            if (end == std::string::npos) end = text.size();
            std::string entry = text.substr(start, end - start);
            ++entries;
            if (std::string why = fault(codePoints(entry)); !why.empty()) {
                faulty++;
                // Only the first faulty entry is kept for the message.
                if (example.empty()) example = entry + " (" + why + ")";
            }
            start = end + 4;
        }
    }
    EXPECT_GE(given.size(), 2000u);
    // Requires on average at least two entries per given-name character.
    EXPECT_GE(entries, 2 * given.size());
    EXPECT_EQ(faulty, 0u) << "e.g. " << example;
    EXPECT_EQ(empty, "") << "given-name characters without a detailed explanation";
}

}  // namespace
}  // namespace lumivo
