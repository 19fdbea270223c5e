// Checks of what the team wrote, as it stands in the built file: the number and three-talent texts,
// the surname texts, the English names, the Chinese glosses and the articles.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "generation/builtin_lists.h"
#include "reference_data_fixture.h"
#include "text/characters.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

using lumivo::testing::ReferenceDataTest;

// Every column from 1 on must be filled: columns 1 to 9 for the 81 numbers, whose column 0 names
// the row in the message, and columns 1 to 20 for the 125 three-talent rows.
TEST_F(ReferenceDataTest, NumberAndThreeTalentRowsHaveEveryColumn) {
    auto numbers = rows("select * from ND_八一灵动数"_gbk);
    ASSERT_EQ(numbers.size(), 81u);
    for (const auto& r : numbers)
        for (int c = 1; c <= 9; ++c) EXPECT_FALSE(r[c].empty()) << "number " << r[0] << " column " << c;
    auto talents = rows("select * from ND_三才配置"_gbk);
    ASSERT_EQ(talents.size(), 125u);
    for (const auto& r : talents)
        for (int c = 1; c <= 20; ++c) EXPECT_FALSE(r[c].empty()) << gbkToUtf8(r[1]) << " column " << c;
}

// The three-talent texts read the row's own elements: a text may speak of generation (相生) only
// where heaven and person, or person and earth, do generate one another; equal elements are 比和.
TEST_F(ReferenceDataTest, ThreeTalentTextsSpeakOfGenerationOnlyWhereItHappens) {
    // The five pairs are stored in one order, as GBK strings of two characters. generates tries
    // both orders, so 火 before 木 matches 木火.
    const std::set<std::string> generating = {"木火"_gbk, "火土"_gbk, "土金"_gbk, "金水"_gbk, "水木"_gbk};
    auto generates = [&](const std::string& a, const std::string& b) {
        return generating.count(a + b) > 0 || generating.count(b + a) > 0;
    };
    int sameElementRows = 0;
    for (const auto& r : rows("select * from ND_三才配置"_gbk)) {
        std::vector<std::string> e = splitCharacters(r[1]);
        ASSERT_EQ(e.size(), 3u) << gbkToUtf8(r[1]);
        // Five elements give five rows with one element three times, and that is the count
        // expected at the end.
        if (e[0] == e[1] && e[1] == e[2]) ++sameElementRows;
        if (generates(e[0], e[1]) || generates(e[1], e[2])) continue;
        // Only the texts in columns 3 to 20 are searched; columns 1 and 2 are left out.
        for (int c = 3; c <= 20; ++c)
            EXPECT_FALSE(containsWholeCharacter(r[c], "相生"_gbk))
                << gbkToUtf8(r[1]) << ": " << gbkToUtf8(r[c]);
    }
    EXPECT_EQ(sameElementRows, 5);
}

// Each row is written for itself: no clause of eight or more characters stands in more than eight
// of the 125 rows.
TEST_F(ReferenceDataTest, ThreeTalentRowsDoNotShareTheirClauses) {
    std::set<std::string> breaks;
    for (const char* p :
         {"，", "。", "；", "：", "、", "！", "？", "“", "”", "（", "）", "《", "》", "…", "—"})
        breaks.insert(utf8ToGbk(p));
    std::map<std::string, std::set<std::string>> rowsOfClause;
    auto rowsOfTable = rows("select * from ND_三才配置"_gbk);
    ASSERT_EQ(rowsOfTable.size(), 125u);
    for (const auto& r : rowsOfTable) {
        for (int c = 3; c <= 20; ++c) {
            std::string clause;
            size_t length = 0;
            // Records the clause under the row's key only when it has eight characters or more,
            // then starts afresh. It runs at each break and at the end of each column, so no
            // clause spans two columns.
            auto close = [&] {
                if (length >= 8) rowsOfClause[clause].insert(r[1]);
                clause.clear();
                length = 0;
            };
            for (const std::string& ch : splitCharacters(r[c])) {
                // A one-byte piece, such as an ASCII letter or a space, also ends a clause, so a
                // clause is made of double-byte characters only.
                if (breaks.count(ch) > 0 || ch.size() == 1) {
                    close();
                    continue;
                }
                clause += ch;
                ++length;
            }
            close();
        }
    }
    // Each clause maps to a set of rows, so a clause repeated within one row counts once. A
    // ten-character clause found in nine rows fails, while one found in eight passes.
    for (const auto& [clause, keys] : rowsOfClause) EXPECT_LE(keys.size(), 8u) << gbkToUtf8(clause);
}

TEST_F(ReferenceDataTest, EverySurnameHasItsThreeTexts) {
    auto surnames = rows("select * from ND_百家姓"_gbk);
    EXPECT_GE(surnames.size(), 438u);
    for (const auto& r : surnames) {
        EXPECT_FALSE(r[2].empty()) << gbkToUtf8(r[1]);
        const std::string spread = gbkToUtf8(r[3]);
        // When the text starts with 郡望：, place is the byte offset of its first 。 and the rest
        // after it must exceed 6 bytes. 。 is 3 bytes in UTF-8, so for 郡望：河南。x the rest is 19−15−3
        // = 1 byte and fails. Without the prefix, or with no 。, the whole text is measured.
        const size_t place = spread.rfind("郡望：", 0) == 0 ? spread.find("。") : std::string::npos;
        EXPECT_GT(place == std::string::npos ? spread.size() : spread.size() - place - 3, 6u)
            << gbkToUtf8(r[1]);
        EXPECT_FALSE(r[4].empty()) << gbkToUtf8(r[1]);
    }
}

TEST_F(ReferenceDataTest, EnglishNamesCoverEverySexAndReachableInitial) {
    std::map<int, int> bySex;
    std::map<std::string, std::set<int>> sexesByKey;
    for (const auto& r : rows("select * from ND_EName")) {
        int sex = std::stoi(r[5]);
        ++bySex[sex];
        // Names are grouped by column 2, or by column 1 where column 2 is empty. Column 5 holds
        // the sex as a number, and 1, 2 and 3 each have a floor below.
        sexesByKey[r[2].empty() ? r[1] : r[2]].insert(sex);
        EXPECT_FALSE(r[6].empty()) << r[3];
        EXPECT_LE(splitCharacters(r[9]).size(), 20u) << r[3];
    }
    EXPECT_GE(bySex[1] + bySex[2] + bySex[3], 1200);
    EXPECT_GE(bySex[1], 450);
    EXPECT_GE(bySex[2], 450);
    EXPECT_GE(bySex[3], 150);
    // Every key listed must have names of sex 1 and of sex 2; sex 3 is held only to its own count.
    for (const char* key : {"b", "d", "f", "g", "h", "i", "l",  "m",  "n",  "p",
                            "r", "s", "t", "w", "a", "e", "ch", "sh", "th", "zh"}) {
        EXPECT_TRUE(sexesByKey[key].count(1)) << key;
        EXPECT_TRUE(sexesByKey[key].count(2)) << key;
    }
}

TEST_F(ReferenceDataTest, NameCharactersHaveAChineseGloss) {
    std::set<std::string> chars;
    // Characters come from the character lists taken whole, from the name lists split at commas
    // and then into characters, and from each surname. The set makes the lookup happen once per
    // character.
    for (BuiltinList list :
         {BuiltinList::PetNameChars, BuiltinList::ClassicMaleChars, BuiltinList::ClassicFemaleChars})
        for (const std::string& c : splitCharacters(builtinList(list))) chars.insert(c);
    for (BuiltinList list : {BuiltinList::ClassicMaleNames, BuiltinList::ClassicFemaleNames})
        for (const std::string& name : splitAtCommas(builtinList(list)))
            for (const std::string& c : splitCharacters(name)) chars.insert(c);
    for (const auto& r : rows("select * from ND_百家姓"_gbk))
        for (const std::string& c : splitCharacters(r[1])) chars.insert(c);
    for (const std::string& c : chars) {
        auto row = rows("select * from ND_CNWord where 汉字=?"_gbk, {c});
        ASSERT_EQ(row.size(), 1u) << gbkToUtf8(c);
        // Column 14 holds the gloss; a gloss holding 〔英〕 fails, and so does the placeholder.
        const std::string gloss = gbkToUtf8(row[0][14]);
        // A Chinese gloss, not the note that stands where there is none.
        EXPECT_TRUE(!gloss.empty() && gloss.find("〔英〕") == std::string::npos &&
                    gloss.find("暂无中文释义") == std::string::npos)
            << gbkToUtf8(c) << ": " << gloss;
    }
}

TEST_F(ReferenceDataTest, EveryArticleCategoryHasThreeArticlesOfReadableLength) {
    struct Table {
        const char* name;
        size_t categories;
    };
    // Each table must have exactly the given number of categories, each with at least three
    // articles, and no title may appear twice in a table.
    for (Table table : {Table{"ND_育儿百科", 38}, Table{"ND_算命风水", 7}}) {
        std::map<std::string, int> perCategory;
        std::set<std::string> titles;
        for (const auto& r : rows(utf8ToGbk(std::string("select * from ") + table.name))) {
            ++perCategory[r[2]];
            EXPECT_TRUE(titles.insert(r[3]).second) << "title twice: " << gbkToUtf8(r[3]);
            // Count the characters of the text, without the markup.
            std::string text;
            bool inTag = false;
            // '<' sets inTag before the keep test and '>' clears it after, so a tag is dropped
            // together with both its brackets. Line breaks and spaces outside tags are dropped
            // too, so <p>育儿</p> leaves 育儿, two characters.
            for (char ch : gbkToUtf8(r[4])) {
                if (ch == '<') inTag = true;
                if (!inTag && ch != '\n' && ch != ' ') text += ch;
                if (ch == '>') inTag = false;
            }
            size_t characters = splitCharacters(utf8ToGbk(text)).size();
            EXPECT_GE(characters, 400u) << gbkToUtf8(r[3]);
            EXPECT_LE(characters, 1500u) << gbkToUtf8(r[3]);
        }
        EXPECT_EQ(perCategory.size(), table.categories) << table.name;
        for (const auto& [category, n] : perCategory) EXPECT_GE(n, 3) << gbkToUtf8(category);
    }
}

}  // namespace
}  // namespace lumivo
