// The stroke count and the element of every row of the character table follow the builder's rules;
// a row that departs from them has a line in the team's decision tables.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "refdata/schema.h"
#include "reference_data_fixture.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

using lumivo::testing::ReferenceDataTest;

// The first column of a decision table (UTF-8), its comment lines and header left out.
std::set<std::string> decidedCharacters(const std::string& file) {
    std::ifstream in(std::string(LUMIVO_SOURCE_DIR) + "/data/" + file);
    std::set<std::string> out;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#' && line.rfind("汉字\t", 0) != 0)
            out.insert(line.substr(0, line.find('\t')));
    return out;
}

std::string listed(const std::vector<std::string>& items) {
    std::ostringstream out;
    for (size_t i = 0; i < items.size() && i < 30; ++i) out << items[i] << ' ';
    return out.str();
}

bool isGb2312Hanzi(const std::string& gbk) {
    if (gbk.size() != 2) return false;
    const auto lead = static_cast<unsigned char>(gbk[0]), trail = static_cast<unsigned char>(gbk[1]);
    return lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE;
}

int number(const std::string& text) {
    return text.empty() ? 0 : std::stoi(text);
}

const std::set<std::string> kNumerals = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

TEST_F(ReferenceDataTest, EveryCharacterCountsAsItsTraditionalForm) {
    // The count of every form that is its own traditional form.
    std::map<std::string, int> counts;
    const auto all = rows("select * from ND_CNWord"_gbk);
    for (const auto& r : all)
        if (r[cnword::kTraditional] == r[cnword::kHanzi])
            counts.try_emplace(r[cnword::kHanzi], number(r[cnword::kTraditionalStrokes]));
    std::vector<std::string> differing;
    for (const auto& r : all) {
        const std::string& form = r[cnword::kTraditional];
        auto it = counts.find(form);
        if (form == r[cnword::kHanzi] || it == counts.end()) continue;
        if (it->second != number(r[cnword::kTraditionalStrokes]))
            differing.push_back(gbkToUtf8(r[cnword::kHanzi]) + r[cnword::kTraditionalStrokes] + "/" +
                                gbkToUtf8(form) + std::to_string(it->second));
    }
    EXPECT_TRUE(differing.empty()) << differing.size() << ": " << listed(differing);
}

// A row that is its own traditional form has its written count in 简体笔画数: its count is never lower.
// In a GB2312 character the 部首 shown is the form written, so a radical written short counts at least
// the strokes it gains in its full form (氵 水 +1, 艹 艸 +3, 辶 辵 +4, 阝 邑 +4 or 阜 +5 …). Only a
// decision, a numeral or a character listed below says otherwise.
TEST_F(ReferenceDataTest, EveryRadicalWrittenShortCountsInItsFullForm) {
    const std::map<std::string, int> kGain = {{"氵", 1}, {"扌", 1}, {"忄", 1}, {"犭", 1}, {"王", 1},
                                              {"礻", 1}, {"衤", 1}, {"艹", 3}, {"辶", 4}, {"阝", 4}};
    const std::set<std::string> kNotShort = {
        "王", "懿", "承", "邕",  // the radical written in full (心 at the bottom, 手 and 邑 whole)
        "巡",                    // filed under 巛: its 辶 is an inner component
        "邃",  // filed under 辵 by Unihan, under 穴 by other dictionaries: left as Unihan has it
    };
    const std::set<std::string> decided = decidedCharacters("strokes/kangxi-exceptions.tsv");
    std::vector<std::string> short_;
    size_t checked = 0;
    for (const auto& r : rows("select * from ND_CNWord"_gbk)) {
        const std::string c = gbkToUtf8(r[cnword::kHanzi]);
        if (r[cnword::kTraditional] != r[cnword::kHanzi] || decided.contains(c) || kNumerals.contains(c))
            continue;
        auto gain = kGain.find(gbkToUtf8(r[cnword::kRadical]));
        if (gain == kGain.end() || !isGb2312Hanzi(r[cnword::kHanzi]) || kNotShort.contains(c))
            gain = kGain.end();
        const int least = number(r[cnword::kSimplifiedStrokes]) + (gain == kGain.end() ? 0 : gain->second);
        if (gain != kGain.end()) ++checked;
        if (number(r[cnword::kTraditionalStrokes]) < least)
            short_.push_back(c + r[cnword::kTraditionalStrokes] + "<" + std::to_string(least));
    }
    EXPECT_GT(checked, 1000u);
    EXPECT_TRUE(short_.empty()) << short_.size() << ": " << listed(short_);
}

// Siblings that differ only in their radical count their shared part alike (the inner 艹 of 蒙 and
// the 辶 of 逢 are not expanded), and 月 counts as 肉 only where the character comes from 肉.
TEST_F(ReferenceDataTest, SiblingsCountTheirSharedPartAlike) {
    struct Case {
        const char* hanzi;
        int strokes;
    } cases[] = {{"檬", 18}, {"濛", 18}, {"篷", 17}, {"蓬", 17}, {"肯", 10}, {"胤", 11}, {"胥", 11},
                 {"胡", 11}, {"服", 8},  {"朋", 8},  {"期", 12}, {"夢", 14}, {"梦", 14}, {"政", 9}};
    for (const Case& c : cases) {
        auto r = rows("select * from ND_CNWord where 汉字=?"_gbk, {utf8ToGbk(c.hanzi)});
        ASSERT_EQ(r.size(), 1u) << c.hanzi;
        EXPECT_EQ(r[0][cnword::kTraditionalStrokes], std::to_string(c.strokes)) << c.hanzi;
    }
}

// Every row whose radical has a meaning rule carries the rule's element, unless the team decided
// otherwise for that character.
TEST_F(ReferenceDataTest, EveryRadicalGroupCarriesItsElement) {
    const std::map<std::string, std::string> kGroup = {
        {"水", "水"}, {"氵", "水"}, {"冫", "水"}, {"雨", "水"}, {"木", "木"}, {"艹", "木"}, {"竹", "木"},
        {"禾", "木"}, {"火", "火"}, {"灬", "火"}, {"日", "火"}, {"土", "土"}, {"山", "土"}, {"石", "土"},
        {"田", "土"}, {"金", "金"}, {"钅", "金"}, {"玉", "金"}, {"王", "金"}};
    const std::set<std::string> decided = decidedCharacters("elements/exceptions.tsv");
    std::vector<std::string> other;
    size_t checked = 0;
    for (const auto& r : rows("select * from ND_CNWord"_gbk)) {
        const std::string c = gbkToUtf8(r[cnword::kHanzi]);
        auto group = kGroup.find(gbkToUtf8(r[cnword::kRadical]));
        if (group == kGroup.end() || decided.contains(c)) continue;
        ++checked;
        if (gbkToUtf8(r[cnword::kElement]) != group->second)
            other.push_back(c + gbkToUtf8(r[cnword::kRadical]) + gbkToUtf8(r[cnword::kElement]));
    }
    EXPECT_GT(checked, 5000u);
    EXPECT_TRUE(other.empty()) << other.size() << ": " << listed(other);
}

}  // namespace
}  // namespace lumivo
