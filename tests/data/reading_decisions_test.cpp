// The builder's readers of the team's reading decisions: a decision that does not fit the dictionaries
// stops the build with its file, line and reason.
#include <gtest/gtest.h>

#include <map>

#include "reading_decisions.h"

namespace lumivo::namedata {
namespace {

// A few characters as the sources give them: pinyin-pro, 通用规范汉字字典, 现代汉语词典.
struct Sources {
    std::vector<std::string> package, standard, xiandai;
};
// A static map, so the vectors the lookups copy from live for the whole run.
const std::map<std::string, Sources>& sources() {
    static const std::map<std::string, Sources> s = {
        {"率", {{"lǜ", "shuài"}, {"lǜ", "shuài"}, {"lǜ", "shuài"}}},
        {"晟", {{"shèng", "chéng"}, {"chéng"}, {"chéng", "shèng"}}},
        {"孙", {{"sūn", "xùn"}, {"sūn"}, {"sūn"}}},
        {"裳", {{"shang", "cháng"}, {"shang"}, {"cháng", "shang"}}},
        {"玟", {{"mín", "wén"}, {"wén"}, {}}},
    };
    return s;
}

// The lambda turns a pointer to one Sources member into a lookup that gives an empty list for
// characters not in the map. The first argument tells whether a character is known. The package
// list is passed twice, then the standard and 现代汉语词典 lists.
ReadingRules rules() {
    auto field = [](std::vector<std::string> Sources::*f) {
        return [f](const std::string& c) {
            auto it = sources().find(c);
            return it == sources().end() ? std::vector<std::string>{} : it->second.*f;
        };
    };
    return {[](const std::string& c) { return sources().count(c) != 0; }, field(&Sources::package),
            field(&Sources::package), field(&Sources::standard), field(&Sources::xiandai)};
}

TEST(ReadingDecisions, GoodTablesAreRead) {
    ReadingDecisions d;
    std::string error;
    // A main reading must be one the standard gives. For 裳 the standard has only the neutral tone,
    // so cháng from 现代汉语词典 is accepted.
    ASSERT_TRUE(parseMainReadings("# 注释\n汉字\t主读音\t说明\n率\tshuài\t率真\n裳\tcháng\t霓裳\n", "m.tsv",
                                  rules(), d, error))
        << error;
    // xùn is given by pinyin-pro for 孙 but not by the standard, so it may be left out.
    ASSERT_TRUE(parseUnusedReadings("汉字\t不用的读音\t说明\n孙\txùn\t古通逊\n", "u.tsv", rules(), d, error))
        << error;
    // shèng for 晟 is missing from the standard but given by 现代汉语词典, so it may be kept.
    ASSERT_TRUE(parseKeptReadings("汉字\t另有读音\t说明\n晟\tshèng\t旧读\n", "k.tsv", rules(), d, error))
        << error;
    EXPECT_EQ(d.main.at("率"), "shuài");
    EXPECT_EQ(d.main.at("裳"), "cháng");  // the standard gives only the neutral tone: 现代汉语词典's stands
    EXPECT_EQ(d.unused.at("孙"), std::vector<std::string>{"xùn"});
    EXPECT_EQ(d.kept.at("晟"), std::vector<std::string>{"shèng"});
}

TEST(ReadingDecisions, ABrokenDecisionStopsWithFileLineAndReason) {
    using Parse =
        bool (*)(std::string_view, const std::string&, const ReadingRules&, ReadingDecisions&, std::string&);
    struct Case {
        Parse parse;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {parseMainReadings, "汉字\t主读音\t说明\n晟\tshèng\t人名",
         "t.tsv:2: shèng is not a reading of 晟 in 通用规范汉字字典 (kTGHZ2013: chéng)"},
        {parseMainReadings, "汉字\t主读音\t说明\n率\tlù\t错", "t.tsv:2: 率 has no reading lù"},
        {parseMainReadings, "汉字\t主读音\t说明\n率\tshuài\t", "t.tsv:2: the reason for 率 is missing"},
        {parseMainReadings, "汉字\t主读音\t说明\n率\tshuài\t率真\n率\tlǜ\t比率",
         "t.tsv:3: 率 is listed twice"},
        {parseMainReadings, "汉字\t主读音\t说明\n鬼\tguǐ\t鬼", "t.tsv:2: unknown character \"鬼\""},
        {parseMainReadings, "汉字\t读音\t说明\n", "t.tsv:1: the header is not the expected one"},
        {parseUnusedReadings, "汉字\t不用的读音\t说明\n孙\tsūn\t错",
         "t.tsv:2: 通用规范汉字字典 gives 孙 sūn: a reading of the standard is not left out"},
        {parseUnusedReadings, "汉字\t不用的读音\t说明\n孙\txùn sǔn\t错",
         "t.tsv:2: pinyin-pro does not give 孙 sǔn: there is nothing to leave out"},
        {parseKeptReadings, "汉字\t另有读音\t说明\n晟\tchéng\t错",
         "t.tsv:2: 通用规范汉字字典 gives 晟 chéng: there is nothing to keep"},
        {parseKeptReadings, "汉字\t另有读音\t说明\n孙\txùn\t错",
         "t.tsv:2: 现代汉语词典 (kXHC1983) does not give 孙 xùn"},
        {parseKeptReadings, "汉字\t另有读音\t说明\n玟\tmín\t错",
         "t.tsv:2: 现代汉语词典 (kXHC1983) does not give 玟 mín"},
    };
    for (const Case& c : cases) {
        ReadingDecisions d;
        std::string error;
        // The case texts lack a final newline, so one is added before parsing. Each case gets a
        // fresh ReadingDecisions.
        EXPECT_FALSE(c.parse(std::string(c.text) + "\n", "t.tsv", rules(), d, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    // A kept reading may not be one the team leaves out.
    ReadingDecisions d;
    std::string error;
    ASSERT_TRUE(parseUnusedReadings("汉字\t不用的读音\t说明\n晟\tshèng\t旧读\n", "u.tsv", rules(), d, error))
        << error;
    EXPECT_FALSE(parseKeptReadings("汉字\t另有读音\t说明\n晟\tshèng\t人名\n", "k.tsv", rules(), d, error));
    EXPECT_EQ(error, "k.tsv:2: 晟 shèng is left out in unused-readings.tsv");
}

}  // namespace
}  // namespace lumivo::namedata
