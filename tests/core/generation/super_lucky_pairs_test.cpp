// The super-lucky names walked by character code and stroke count list exactly the names, in the same
// order, that the rule by text lists: not holding the family name, scoring at least the threshold.
#include <gtest/gtest.h>

#include "generation/pairing.h"
#include "numerology/char_record.h"
#include "numerology/name_score.h"
#include "numerology/verdicts.h"
#include "text/characters.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

struct Listed {
    std::string name;
    int32_t score;
    bool operator==(const Listed&) const = default;
};

TEST(SuperLuckyPairs, ListTheNamesTheTextRuleLists) {
    // Two-byte characters, and two texts that are not one two-byte character (the walk must fall back
    // to the text for them).
    const std::vector<std::pair<std::string, int32_t>> chars = {
        {"张"_gbk, 11}, {"欧"_gbk, 15}, {"阳"_gbk, 17}, {"伟"_gbk, 11},  {"明"_gbk, 8},
        {"三"_gbk, 3},  {"A", 1},       {"修"_gbk, 10}, {"志强"_gbk, 7},
    };
    CharRecordCache cache;
    for (const auto& [c, strokes] : chars) cache.add({c, strokes, strokes, "金"_gbk});
    VerdictTables verdicts;
    const char* words[] = {"大吉", "吉", "中", "凶", "大凶", "吉", "大吉"};
    for (int n = 1; n <= 81; ++n) verdicts.setNumber(n, utf8ToGbk(words[(n * 5) % 7]));
    for (const char* key : {"木木木", "火土金", "金金金", "水木火", "土土土"})
        verdicts.setTalent(utf8ToGbk(key), "大吉"_gbk);

    std::array<ElementFilterRow, 4> rows{};
    rows[kMustHaveRow] = {true, {true, true, true, true, true}};
    rows[kSecondCharRow] = {true, {true, false, false, false, false}};  // both groups, to walk both parts
    const SuperLuckyFilter filter = SuperLuckyFilter::fromRows(rows);

    for (const char* family : {"张", "欧阳", "明伟", "A", "志强", "王"}) {
        const std::string f = utf8ToGbk(family);
        std::vector<CharRecord> familyRecords;
        for (const std::string& c : splitCharacters(f)) familyRecords.push_back({c, 4, 4, "土"_gbk});
        cache.setFamily(familyRecords);
        for (int32_t threshold : {0, 60, 80}) {
            SuperLuckyPairs pairs(filter);
            for (const auto& [c, strokes] : chars) pairs.add(c, "金"_gbk);
            pairs.prepare(f, cache, verdicts, threshold);
            std::vector<Listed> walked;
            while (pairs.next()) {
                if (pairs.holdsFamily() || pairs.score() < threshold) continue;
                EXPECT_EQ(pairs.scored().score, pairs.score());
                walked.push_back({pairs.text(), pairs.score()});
            }
            // The same names by text: the position part (金 × every element), then every pair.
            std::vector<Listed> byText;
            for (int part = 0; part < 2; ++part)
                for (const auto& [a, sa] : chars)
                    for (const auto& [b, sb] : chars) {
                        const std::string g = a + b;
                        if (containsWholeCharacter(g, f)) continue;
                        const int32_t score = scoreName(f, g, cache, verdicts).score;
                        if (score >= threshold) byText.push_back({g, score});
                    }
            EXPECT_EQ(walked, byText) << family << " " << threshold;
            EXPECT_FALSE(byText.empty()) << family << " " << threshold;
        }
    }
}

}  // namespace
}  // namespace lumivo
