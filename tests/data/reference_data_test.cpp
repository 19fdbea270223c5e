// Checks of the built reference data file, read through the program's own loader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "generation/builtin_lists.h"
#include "refdata/reference_load.h"
#include "refdata/reference_store.h"
#include "refdata/schema.h"
#include "reference_data_fixture.h"
#include "text/characters.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

using lumivo::testing::ReferenceDataTest;

TEST_F(ReferenceDataTest, LoadsIntoTheProgramsTables) {
    EXPECT_GT(count("select count(*) from ND_CNWord"), 20000);
    // Every table of the program is there (the load copies by position, so a column count that
    // differs would have failed it).
    for (const TableDef& table : referenceTables())
        EXPECT_FALSE(store_->select("select * from " + table.name).failed()) << gbkToUtf8(table.name);
}

// A character is usable for naming when its row has an element, both stroke counts, readings,
// a radical and an explanation.
TEST_F(ReferenceDataTest, EveryBuiltinAndSurnameCharacterHasAUsableRow) {
    std::set<std::string> characters;
    for (BuiltinList list :
         {BuiltinList::MaleGivenChars, BuiltinList::FemaleGivenChars, BuiltinList::PetNameChars,
          BuiltinList::ClassicMaleNames, BuiltinList::ClassicFemaleNames, BuiltinList::ClassicMaleChars,
          BuiltinList::ClassicFemaleChars})
        for (const std::string& c : splitCharacters(builtinList(list)))
            if (c != ",") characters.insert(c);
    auto surnames = rows("select * from ND_百家姓"_gbk);
    EXPECT_GE(surnames.size(), 438u);  // 百家姓, then the common family names it lacks
    for (const auto& s : surnames)
        for (const std::string& c : splitCharacters(s[1])) characters.insert(c);
    ASSERT_GT(characters.size(), 2000u);

    std::vector<std::string> unusable;
    for (const std::string& c : characters) {
        auto r = rows("select * from ND_CNWord where 汉字=?"_gbk, {c});
        bool usable = r.size() == 1 && !r[0][cnword::kElement].empty() &&
                      r[0][cnword::kSimplifiedStrokes] != "0" && r[0][cnword::kTraditionalStrokes] != "0" &&
                      !r[0][cnword::kPinyin2].empty() && !r[0][cnword::kRadical].empty() &&
                      !r[0][cnword::kBasic].empty();
        if (!usable) unusable.push_back(gbkToUtf8(c));
    }
    std::ostringstream list;
    for (const std::string& c : unusable) list << c;
    EXPECT_TRUE(unusable.empty()) << unusable.size() << " characters without a usable row: " << list.str();
}

struct Spot {
    const char* hanzi;
    const char* traditional;  // "" when not checked
    int kangxi;               // 0 when not checked
    const char* pinyin2;      // "" when not checked
    const char* radical;      // "" when not checked
    std::optional<const char*> initial;
};

TEST_F(ReferenceDataTest, SpotChecks) {
    const Spot spots[] = {
        {"张", "張", 11, "", "弓", {}}, {"清", "", 12, "", "氵", {}}, {"华", "華", 14, "", "", {}},
        {"王", "", 4, "", "王", {}},    {"玲", "", 10, "", "王", {}}, {"远", "遠", 17, "", "辶", {}},
        {"郑", "鄭", 19, "", "阝", {}}, {"五", "", 5, "", "", {}},    {"明", "", 8, "míng", "日", "m"},
        {"安", "", 0, "ān", "宀", ""},
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.hanzi);
        auto r = rows("select * from ND_CNWord where 汉字=?"_gbk, {utf8ToGbk(s.hanzi)});
        ASSERT_EQ(r.size(), 1u);
        const auto& row = r[0];
        if (*s.traditional) {
            EXPECT_EQ(gbkToUtf8(row[cnword::kTraditional]), s.traditional);
        }
        if (s.kangxi != 0) {
            EXPECT_EQ(row[cnword::kTraditionalStrokes], std::to_string(s.kangxi));
        }
        if (*s.pinyin2) {
            EXPECT_EQ(gbkToUtf8(row[cnword::kPinyin2]), s.pinyin2);
        }
        if (*s.radical) {
            EXPECT_EQ(gbkToUtf8(row[cnword::kRadical]), s.radical);
        }
        if (s.initial) {
            EXPECT_EQ(gbkToUtf8(row[cnword::kInitial]), *s.initial);
        }
    }
    // 安 reads an: no initial, so the English-name mode falls back to the first letter of 拼音1.
    auto an = rows("select * from ND_CNWord where 汉字=?"_gbk, {"安"_gbk});
    ASSERT_EQ(an.size(), 1u);
    EXPECT_EQ(an[0][cnword::kPinyin1], "an");
    EXPECT_EQ(an[0][cnword::kFinal], "an");
}

TEST_F(ReferenceDataTest, TangPoemsWithTheClassicsFirst) {
    std::vector<SqlValue> classics{"诗经"_gbk, "楚辞"_gbk};
    EXPECT_GE(count("select count(*) from ND_全唐诗 where 作者 not in (?, ?)"_gbk, classics), 50000);
    EXPECT_GE(count("select count(*) from ND_Poet where Poet not in (?, ?)", classics), 2500);

    auto poets = rows("select * from ND_Poet order by OrderId ASC");
    ASSERT_GE(poets.size(), 3u);
    EXPECT_EQ(gbkToUtf8(poets[0][1]), "诗经");
    EXPECT_EQ(gbkToUtf8(poets[1][1]), "楚辞");
    // After the two classics come the Tang poets, then the poets of the 宋词 and last the poets only
    // the school list adds (no poem of theirs in a collection), each group by descending poem count;
    // each count is the number of the poet's poems in the poem table.
    // The runs of the poems; the books read for names only take Ids after every poem.
    const int lastRun =
        count("select max(末篇Id) from ND_诗集 where 首篇Id <= (select max(Id) from ND_全唐诗)"_gbk);
    std::set<std::string> schoolOnly;
    for (const auto& p : rows("select distinct 作者 from ND_全唐诗 where Id>?"_gbk, {int64_t{lastRun}}))
        if (count("select count(*) from ND_全唐诗 where 作者=? and Id<=?"_gbk, {p[0], int64_t{lastRun}}) == 0)
            schoolOnly.insert(p[0]);
    size_t schoolStart = poets.size() - schoolOnly.size();
    for (size_t i = schoolStart; i < poets.size(); ++i) EXPECT_EQ(schoolOnly.count(poets[i][1]), 1u) << i;
    size_t rises = 0, songStart = 0;
    for (size_t i = 0; i < poets.size(); ++i) {
        if (i >= 3 && i < schoolStart && std::stoi(poets[i - 1][2]) < std::stoi(poets[i][2]))
            ++rises, songStart = i;
        if (i < 5 || i % 500 == 0) {
            EXPECT_EQ(std::to_string(count("select count(*) from ND_全唐诗 where 作者=?"_gbk, {poets[i][1]})),
                      poets[i][2]);
        }
    }
    EXPECT_EQ(rises, 1u);
    for (size_t i = 0; i < poets.size(); ++i)
        if (poets[i][1] == "苏轼"_gbk || poets[i][1] == "李清照"_gbk) {
            EXPECT_GE(i, songStart) << gbkToUtf8(poets[i][1]);
            EXPECT_LT(i, schoolStart) << gbkToUtf8(poets[i][1]);
        }

    // 内容 keeps the punctuation; 内容长度 is its GBK length; 首字母 lists the poem's characters that
    // stand in the built-in given-name sets, each once.
    std::set<std::string> given;
    for (BuiltinList list : {BuiltinList::MaleGivenChars, BuiltinList::FemaleGivenChars})
        for (const std::string& c : splitCharacters(builtinList(list))) given.insert(c);
    auto poems = rows("select * from ND_全唐诗 where 标题=? and 作者=?"_gbk, {"静夜思"_gbk, "李白"_gbk});
    ASSERT_EQ(poems.size(), 1u);
    const auto& p = poems[0];
    EXPECT_NE(p[3].find("，"_gbk), std::string::npos);
    EXPECT_EQ(p[5], std::to_string(p[3].size()));
    std::set<std::string> picked;
    for (const std::string& c : splitCharacters(p[4])) {
        EXPECT_TRUE(given.count(c)) << gbkToUtf8(c);
        EXPECT_TRUE(picked.insert(c).second) << gbkToUtf8(c);
        EXPECT_TRUE(containsWholeCharacter(p[3], c)) << gbkToUtf8(c);
    }
    for (const std::string& c : splitCharacters(p[3]))
        if (given.count(c)) {
            EXPECT_TRUE(picked.count(c)) << gbkToUtf8(c);
        }
}

// A parent reads the words under a name character as examples of it: none of them, for any name
// character, speaks of concubines, lust or prostitution; the everyday words a long handbook sense once
// hid stand there (战争 and 战斗 under 战).
TEST_F(ReferenceDataTest, NameCharacterWordsAreFitForABabysName) {
    std::set<std::string> given;
    for (BuiltinList list : {BuiltinList::MaleGivenChars, BuiltinList::FemaleGivenChars})
        for (const std::string& c : splitCharacters(builtinList(list))) given.insert(c);
    const std::string unfit[] = {"姬妾", "淫", "妓", "娼", "嫖"};
    for (const std::string& c : given) {
        auto found = rows("select 详细解释 from ND_CNWord where 汉字=?"_gbk, {c});
        ASSERT_EQ(found.size(), 1u) << gbkToUtf8(c);
        std::string words = gbkToUtf8(found[0][0]);
        for (const std::string& mark : unfit)
            EXPECT_EQ(words.find(mark), std::string::npos) << gbkToUtf8(c) << " " << words;
    }
    std::string war = gbkToUtf8(rows("select 详细解释 from ND_CNWord where 汉字=?"_gbk, {"战"_gbk})[0][0]);
    EXPECT_NE(war.find("【战争】"), std::string::npos) << war;
    EXPECT_NE(war.find("【战斗】"), std::string::npos) << war;
}

// The verdicts of the file are those of the project's verdict tables.
TEST_F(ReferenceDataTest, VerdictsEqualTheVerdictTables) {
    auto read = [](const char* name) {
        std::map<std::string, std::string> verdicts;  // key (GBK) → verdict (GBK)
        std::ifstream in(std::string(LUMIVO_SOURCE_DIR) + "/data/verdicts/" + name);
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            size_t tab = line.find('\t');
            verdicts[utf8ToGbk(line.substr(0, tab))] = utf8ToGbk(line.substr(tab + 1));
        }
        return verdicts;
    };
    auto numbers = read("number-verdicts.tsv");
    auto talents = read("three-talent-verdicts.tsv");
    ASSERT_EQ(numbers.size(), 81u);
    ASSERT_EQ(talents.size(), 125u);

    auto numberRows = rows("select * from ND_八一灵动数"_gbk);
    ASSERT_EQ(numberRows.size(), 81u);
    for (const auto& r : numberRows) EXPECT_EQ(r[1], numbers[r[0]]) << r[0];
    auto talentRows = rows("select * from ND_三才配置"_gbk);
    ASSERT_EQ(talentRows.size(), 125u);
    for (const auto& r : talentRows) EXPECT_EQ(r[2], talents[r[1]]) << gbkToUtf8(r[1]);
}

TEST_F(ReferenceDataTest, SurnamesStartWithTheirAncestralPlace) {
    auto ouyang = rows("select * from ND_百家姓 where 姓=?"_gbk, {"欧阳"_gbk});
    ASSERT_EQ(ouyang.size(), 1u);
    EXPECT_EQ(gbkToUtf8(ouyang[0][3]).rfind("郡望：", 0), 0u) << gbkToUtf8(ouyang[0][3]);
    // Every surname of 百家姓 has its place; only the family names of today that follow them may not.
    const int withPlace = count("select count(*) from ND_百家姓 where 聚集地 like ?"_gbk, {"郡望：%"_gbk});
    EXPECT_GE(withPlace, 438);
    EXPECT_EQ(count("select max(Id) from ND_百家姓 where 聚集地 like ?"_gbk, {"郡望：%"_gbk}), withPlace);
}

}  // namespace
}  // namespace lumivo
