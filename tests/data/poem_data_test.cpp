// The poems of the built file as a reader meets them: the wording schools teach, no editors' marks
// or old variant forms, titles that reach every poem, one anonymous poet, the 宋词.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "reference_data_fixture.h"
#include "text/characters.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

using lumivo::testing::ReferenceDataTest;

class PoemDataTest : public ReferenceDataTest {
  protected:
    static std::string poemText(const char* poet, const char* title) {
        auto r =
            rows("select * from ND_全唐诗 where 作者=? and 标题=?"_gbk, {utf8ToGbk(poet), utf8ToGbk(title)});
        return r.size() == 1 ? gbkToUtf8(r[0][3]) : "(" + std::to_string(r.size()) + " poems)";
    }
};

TEST_F(PoemDataTest, FamousPoemsReadAsSchoolsTeachThem) {
    const struct {
        const char* poet;
        const char* title;
        const char* text;
    } poems[] = {
        {"李白", "静夜思", "床前明月光，疑是地上霜。举头望明月，低头思故乡。"},
        {"孟浩然", "春晓", "春眠不觉晓，处处闻啼鸟。夜来风雨声，花落知多少。"},
        {"王之涣", "登鹳雀楼", "白日依山尽，黄河入海流。欲穷千里目，更上一层楼。"},
        {"王维", "相思", "红豆生南国，春来发几枝。愿君多采撷，此物最相思。"},
    };
    for (const auto& p : poems) EXPECT_EQ(poemText(p.poet, p.title), p.text) << p.title;
    EXPECT_EQ(poemText("诗经", "周颂·清庙").substr(0, std::string("於穆清庙").size()), "於穆清庙");
}

TEST_F(PoemDataTest, PoemsHoldNoOldFormsNorEditorsMarks) {
    const char* forbidden[] = {"疎", "劒", "鴈", "猨", "遶", "[", "]",   "□",
                               "（", "）", "(",  ")",  "{",  "}", "宫征"};
    for (const char* f : forbidden)
        EXPECT_EQ(count("select count(*) from ND_全唐诗 where instr(内容, ?) > 0"_gbk, {utf8ToGbk(f)}), 0)
            << f;

    // The share of poems with a character outside GB2312: every old or variant form with a GB2312
    // standard form of the same sense is mapped (data/poems/variants.tsv), yet about 16% of the poems
    // keep one. The rest are real characters that GB2312 lacks and that no other character may stand
    // for; the most frequent, by poems: 湲 221 (潺湲), 祇 200 (神祇, or 只: the sense decides), 秾 186,
    // 罍 181, 殢 181, 鹓 179, 蓂 178, 飖 156, 姮 156 (姮娥), 箓 143. Hence 17%, not 10%.
    auto poems = rows("select * from ND_全唐诗"_gbk);
    ASSERT_GT(poems.size(), 70000u);
    auto inGb2312 = [](const std::string& c) {
        if (c.size() != 2) return c.size() == 1;
        auto lead = static_cast<unsigned char>(c[0]), trail = static_cast<unsigned char>(c[1]);
        return lead >= 0xA1 && lead <= 0xF7 && (lead < 0xAA || lead > 0xAF) && trail >= 0xA1 && trail <= 0xFE;
    };
    size_t outside = 0, tickedOutside = 0;
    for (const auto& p : poems) {
        std::vector<std::string> characters = splitCharacters(p[3]);
        if (!std::all_of(characters.begin(), characters.end(), inGb2312)) ++outside;
        std::vector<std::string> ticked = splitCharacters(p[4]);  // 首字母, ticked in the picker
        if (!std::all_of(ticked.begin(), ticked.end(), inGb2312)) ++tickedOutside;
    }
    EXPECT_LE(outside * 100, poems.size() * 17) << outside << " of " << poems.size();
    EXPECT_EQ(tickedOutside, 0u);
}

TEST_F(PoemDataTest, EveryPoemIsReachedByPoetAndTitle) {
    EXPECT_EQ(count("select count(*) from (select 作者, 标题 from ND_全唐诗 group by 作者, 标题 having "_gbk +
                    "count(*) > 1)"),
              0);
    auto odes = rows("select * from ND_全唐诗 where 作者=?"_gbk, {"诗经"_gbk});
    EXPECT_EQ(odes.size(), 305u);
    for (const char* title : {"周南·关雎", "郑风·子衿", "邶风·谷风", "小雅·谷风", "邶风·柏舟", "鄘风·柏舟"})
        EXPECT_EQ(count("select count(*) from ND_全唐诗 where 作者=? and 标题=?"_gbk,
                        {"诗经"_gbk, utf8ToGbk(title)}),
                  1)
            << title;
}

TEST_F(PoemDataTest, OneAnonymousPoetAndTheSongLyrics) {
    for (const char* poet : {"不详", "无名氏"})
        EXPECT_EQ(count("select count(*) from ND_Poet where Poet=?"_gbk, {utf8ToGbk(poet)}), 0) << poet;
    EXPECT_EQ(count("select count(*) from ND_Poet where Poet=?"_gbk, {"佚名"_gbk}), 1);
    EXPECT_GT(count("select count(*) from ND_全唐诗 where 作者=?"_gbk, {"佚名"_gbk}), 0);

    EXPECT_EQ(poemText("苏轼", "水调歌头·明月几时有").substr(0, std::string("明月几时有").size()),
              "明月几时有");
    EXPECT_GE(count("select count(*) from ND_全唐诗 where 作者=?"_gbk, {"李清照"_gbk}), 40);
    EXPECT_EQ(count("select count(*) from ND_全唐诗 where 作者=? and 标题=?"_gbk,
                    {"李清照"_gbk, "声声慢·寻寻觅觅"_gbk}),
              1);
    EXPECT_GE(count("select count(*) from ND_全唐诗 where 标题 like ?"_gbk, {"%·%"_gbk}), 20000);
}

TEST_F(PoemDataTest, EachCollectionIsOneRunOfPoems) {
    auto runs = rows("select * from ND_诗集 order by 首篇Id"_gbk);
    ASSERT_EQ(runs.size(), 4u);
    const char* names[] = {"诗经", "楚辞", "唐诗", "宋词"};
    int next = 1;
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(gbkToUtf8(runs[i][1]), names[i]);
        EXPECT_EQ(std::stoi(runs[i][2]), next) << names[i];
        next = std::stoi(runs[i][3]) + 1;
    }
    EXPECT_EQ(next - 1, count("select max(Id) from ND_全唐诗"_gbk));
    EXPECT_EQ(count("select count(*) from ND_全唐诗"_gbk), next - 1);
    // 诗经 and 楚辞 are their own poets; the 宋词 follow the Tang poems.
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(count("select count(*) from ND_全唐诗 where Id between ? and ? and 作者<>?"_gbk,
                        {int64_t{std::stoi(runs[i][2])}, int64_t{std::stoi(runs[i][3])}, runs[i][1]}),
                  0);
    EXPECT_EQ(std::stoi(runs[3][3]) - std::stoi(runs[3][2]) + 1, 20921);
    EXPECT_EQ(count("select count(*) from ND_全唐诗 where 作者=? and 标题=? and Id>=?"_gbk,
                    {"苏轼"_gbk, "水调歌头·明月几时有"_gbk, int64_t{std::stoi(runs[3][2])}}),
              1);
}

}  // namespace
}  // namespace lumivo
