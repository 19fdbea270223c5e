// The 基本解释 of the built file over the whole table of standard characters (通用规范汉字表, the
// 8,105 that Unihan's kTGH numbers): each one the file holds has a Chinese gloss, and an old or
// traditional form that borrows a gloss names its standard form and carries that form's gloss.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "file_input.h"
#include "gloss_table.h"
#include "refdata/schema.h"
#include "reference_data_fixture.h"
#include "sound_tables.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"
#include "utf8.h"

namespace lumivo::testing {
namespace {

// Takes the table's characters from the bzip2-compressed Unihan mappings in the configured Unicode
// folder. A file that cannot be read gives an empty list, so the first test fails at its size
// check.
std::vector<std::string> standardCharacters() {
    std::optional<std::string> mappings =
        namedata::readBzip2File(std::string(LUMIVO_UNICODE_DIR) + "/Unihan_OtherMappings.txt.bz2");
    return mappings ? namedata::tableCharactersOf(*mappings, namedata::kStandardCharacterCount)
                    : std::vector<std::string>{};
}

TEST_F(ReferenceDataTest, EveryStandardCharacterHasAChineseGloss) {
    std::vector<std::string> table = standardCharacters();
    ASSERT_EQ(table.size(), 8105u);
    // holdable counts the characters that GBK can encode, and held counts those with exactly one
    // row. The two must come out equal, so a missing or doubled row fails, with a floor on held as
    // well.
    size_t holdable = 0, held = 0;
    std::vector<std::string> faults;
    for (const std::string& c : table) {
        if (!gbkCanHold(c)) continue;  // the file holds GBK characters only
        ++holdable;
        auto r = rows("select * from ND_CNWord where 汉字=?"_gbk, {utf8ToGbk(c)});
        if (r.size() != 1) continue;
        ++held;
        std::string gloss = gbkToUtf8(r[0][cnword::kBasic]);
        std::string fault = namedata::glossFault(gloss);
        // The placeholder note counts as a fault even when glossFault finds none in the text.
        if (gloss.find("暂无中文释义") != std::string::npos) fault = "no Chinese gloss";
        if (!fault.empty()) faults.push_back(c + " (" + fault + "): " + gloss);
    }
    EXPECT_EQ(held, holdable);
    EXPECT_GE(held, 7800u);
    std::ostringstream sample;
    // Only the first 20 faults are listed after the total, which keeps the failure message short.
    for (size_t i = 0; i < faults.size() && i < 20; ++i) sample << faults[i] << "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " standard characters without a Chinese gloss:\n"
                                << sample.str();
}

TEST_F(ReferenceDataTest, ABorrowedGlossNamesItsStandardForm) {
    std::vector<std::string> table = standardCharacters();
    const std::set<std::string> standard(table.begin(), table.end());
    size_t borrowed = 0;
    // The pattern matches glosses shaped “X”同“Y”。 with more text after them; the quoted X need not
    // be the row's own character.
    for (const auto& r : rows("select * from ND_CNWord where 基本解释 like ?"_gbk, {"“%”同“%”。%"_gbk})) {
        const std::string c = gbkToUtf8(r[cnword::kHanzi]), gloss = gbkToUtf8(r[cnword::kBasic]);
        const std::string head = "“" + c + "”同“";
        if (gloss.rfind(head, 0) != 0) continue;  // a team gloss that begins with another character's
        ++borrowed;
        // For 篤 the head is “篤”同“, and the first ”。 after it closes 笃. So form is 笃, and
        // everything past ”。 must equal 笃's own gloss exactly.
        size_t close = gloss.find("”。", head.size());
        ASSERT_NE(close, std::string::npos) << gloss;
        const std::string form = gloss.substr(head.size(), close - head.size());
        EXPECT_EQ(standard.count(c), 0u) << c << " is a standard character and has a gloss of its own";
        EXPECT_EQ(standard.count(form), 1u) << c << " borrows from " << form;
        auto own = rows("select * from ND_CNWord where 汉字=?"_gbk, {utf8ToGbk(form)});
        ASSERT_EQ(own.size(), 1u) << form;
        EXPECT_EQ(gloss.substr(close + std::string("”。").size()), gbkToUtf8(own[0][cnword::kBasic])) << c;
    }
    // At least 1,000 borrowed glosses must turn up, so a query that matches nothing cannot pass.
    EXPECT_GE(borrowed, 1000u);
    struct Case {
        const char* form;
        const char* standard;
    } cases[] = {{"篤", "笃"}, {"釘", "钉"}, {"訊", "讯"}, {"龍", "龙"}, {"愛", "爱"}};
    // Five known pairs are looked up by name. Each must be present and borrow from the expected
    // form, not merely be well shaped when found.
    for (const Case& k : cases) {
        auto r = rows("select * from ND_CNWord where 汉字=?"_gbk, {utf8ToGbk(k.form)});
        ASSERT_EQ(r.size(), 1u) << k.form;
        EXPECT_EQ(
            gbkToUtf8(r[0][cnword::kBasic]).rfind(std::string("“") + k.form + "”同“" + k.standard + "”。", 0),
            0u)
            << gbkToUtf8(r[0][cnword::kBasic]);
    }
}

}  // namespace
}  // namespace lumivo::testing
