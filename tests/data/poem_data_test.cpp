// The poems of the built file as a reader meets them: the wording schools teach, no editors' marks
// or old variant forms, titles that reach every poem, one anonymous poet, the 宋词.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "analysis/name_report.h"
#include "poetry/poetry.h"
#include "reference_data_fixture.h"
#include "text/characters.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

using lumivo::testing::ReferenceDataTest;

class PoemDataTest : public ReferenceDataTest {
  protected:
    struct SchoolPoem {
        std::string poet, title, otherTitle;  // UTF-8, as data/poems/school-canon.tsv lists them
    };
    static std::vector<SchoolPoem> schoolCanon() {
        std::vector<SchoolPoem> out;
        std::ifstream in(std::string(LUMIVO_SOURCE_DIR) + "/data/poems/school-canon.tsv");
        std::string line;
        bool header = true;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            if (std::exchange(header, false)) continue;
            size_t a = line.find('\t'), b = line.find('\t', a + 1);
            out.push_back({line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1)});
        }
        return out;
    }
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

// Every poem of the school list is found by the title pupils learn, within its poet, and still by
// the collection's own title where that differs: one poem under both.
TEST_F(PoemDataTest, SchoolPoemsAreFoundByTheirSchoolTitles) {
    const std::vector<SchoolPoem> canon = schoolCanon();
    ASSERT_GE(canon.size(), 180u);
    size_t found = 0;
    for (const SchoolPoem& p : canon) {
        const Poem poem = findPoem(*store_, utf8ToGbk(p.poet), utf8ToGbk(p.title));
        EXPECT_FALSE(poem.content.empty()) << p.poet << " " << p.title;
        if (!poem.content.empty()) ++found;
        EXPECT_EQ(count("select count(*) from ND_全唐诗 where 作者=? and 标题=?"_gbk,
                        {utf8ToGbk(p.poet), utf8ToGbk(p.title)}),
                  1)
            << p.poet << " " << p.title;
        if (!p.otherTitle.empty()) {
            EXPECT_EQ(findPoem(*store_, utf8ToGbk(p.poet), utf8ToGbk(p.otherTitle)).content, poem.content)
                << p.poet << " " << p.otherTitle;
        }
    }
    EXPECT_EQ(found, canon.size());

    const struct {
        const char *poet, *title, *opening;
    } examples[] = {
        {"李绅", "悯农", "锄禾日当午"},
        {"白居易", "琵琶行", "浔阳江头夜送客"},
        {"苏轼", "江城子·密州出猎", "老夫聊发少年狂"},
        {"王维", "送元二使安西", "渭城朝雨浥轻尘"},
        {"杜牧", "清明", "清明时节雨纷纷"},
        {"白居易", "钱塘湖春行", "孤山寺北贾亭西"},
    };
    for (const auto& e : examples)
        EXPECT_EQ(
            gbkToUtf8(findPoem(*store_, utf8ToGbk(e.poet), utf8ToGbk(e.title)).content).rfind(e.opening, 0),
            0u)
            << e.title;
}

// Titles and poets as a reader writes them: the typos the team corrected, and no editors' marks.
TEST_F(PoemDataTest, TitlesAndPoetsWithoutTyposOrMarks) {
    for (const char* mark : {"[", "]", "［", "］", "□", "〖", "\t"})
        EXPECT_EQ(count("select count(*) from ND_全唐诗 where instr(标题, ?) > 0"_gbk, {utf8ToGbk(mark)}), 0)
            << mark;
    EXPECT_EQ(
        count(
            "select count(*) from ND_全唐诗 where length(replace(标题, ?, '')) <> length(replace(标题, ?, ''))"_gbk,
            {"“"_gbk, "”"_gbk}),
        0);
    for (const char* mark : {"[", "]"})
        EXPECT_EQ(count("select count(*) from ND_Poet where instr(Poet, ?) > 0"_gbk, {utf8ToGbk(mark)}), 0)
            << mark;
    for (const char* poet : {"侯置", "耿湋", "胡证", "严续姬"})
        EXPECT_EQ(count("select count(*) from ND_Poet where Poet=?"_gbk, {utf8ToGbk(poet)}),
                  poet == std::string("侯置") ? 0 : 1)
            << poet;
    EXPECT_GE(count("select count(*) from ND_全唐诗 where 作者=?"_gbk, {"侯寘"_gbk}), 90);
    EXPECT_EQ(poemText("骆宾王", "在狱咏蝉").substr(0, std::string("西陆蝉声唱").size()), "西陆蝉声唱");
    EXPECT_EQ(
        count("select count(*) from ND_全唐诗 where 作者=? and 标题=?"_gbk, {"诗经"_gbk, "小雅·常棣"_gbk}),
        1);
    EXPECT_EQ(count("select count(*) from ND_全唐诗 where 作者=? and 标题=?"_gbk,
                    {"元稹"_gbk, "陪张湖南宴望岳楼"_gbk}),
              1);
    EXPECT_EQ(count("select count(*) from ND_全唐诗 where 作者=? and 标题=?"_gbk,
                    {"王之涣"_gbk, "凉州词二首 二"_gbk}),
              1);
    // 九歌 prints each line without its closing mark: the lines stand apart.
    EXPECT_NE(poemText("楚辞", "九歌·东皇太一").find("穆将愉兮上皇。抚长剑兮玉珥"), std::string::npos);
    // A piece of a group of 楚辞 is cited with its group, as the odes are; a book of one piece is not.
    for (const char* title : {"九歌·湘君", "九章·橘颂", "九叹·远游", "七谏·怨世", "离骚", "远游", "渔父"})
        EXPECT_EQ(count("select count(*) from ND_全唐诗 where 作者=? and 标题=?"_gbk,
                        {"楚辞"_gbk, utf8ToGbk(title)}),
                  1)
            << title;
    EXPECT_EQ(count("select count(*) from ND_全唐诗 where 作者=? and 标题=?"_gbk, {"楚辞"_gbk, "湘君"_gbk}),
              0);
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
    ASSERT_EQ(runs.size(), 9u);
    const char* names[] = {"诗经", "楚辞", "唐诗", "宋词"};
    int next = 1;
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(gbkToUtf8(runs[i][1]), names[i]);
        EXPECT_EQ(std::stoi(runs[i][2]), next) << names[i];
        next = std::stoi(runs[i][3]) + 1;
    }
    // After the runs only poems of the school list that no collection holds.
    std::set<std::pair<std::string, std::string>> school;
    for (const SchoolPoem& p : schoolCanon()) school.insert({utf8ToGbk(p.poet), utf8ToGbk(p.title)});
    auto after = rows("select * from ND_全唐诗 where Id>=?"_gbk, {int64_t{next}});
    for (const auto& p : after)
        EXPECT_EQ(school.count({p[2], p[1]}), 1u) << gbkToUtf8(p[2]) << gbkToUtf8(p[1]);
    EXPECT_EQ(count("select max(Id) from ND_全唐诗"_gbk), next - 1 + static_cast<int>(after.size()));
    EXPECT_EQ(count("select count(*) from ND_全唐诗"_gbk), next - 1 + static_cast<int>(after.size()));
    // The books read for names only follow every poem, each one run of ND_诗集篇 with its own poets.
    const char* books[] = {"论语", "孟子", "唐诗三百首", "千家诗", "宋诗"};
    int bookNext = next + static_cast<int>(after.size());
    for (size_t i = 4; i < runs.size(); ++i) {
        EXPECT_EQ(gbkToUtf8(runs[i][1]), books[i - 4]);
        EXPECT_EQ(std::stoi(runs[i][2]), bookNext) << books[i - 4];
        bookNext = std::stoi(runs[i][3]) + 1;
    }
    EXPECT_EQ(count("select count(*) from ND_诗集篇"_gbk), bookNext - next - static_cast<int>(after.size()));
    EXPECT_EQ(count("select count(*) from ND_诗集篇 where Id between ? and ? and 作者=?"_gbk,
                    {int64_t{std::stoi(runs[4][2])}, int64_t{std::stoi(runs[4][3])}, "论语"_gbk}),
              20);  // its twenty chapters
    EXPECT_EQ(count("select count(*) from ND_诗集篇 where 作者=? and 标题=?"_gbk, {"李白"_gbk, "静夜思"_gbk}),
              2);
    // The 宋诗 are those of the poets of the team's table, every one of them.
    std::set<std::string> listed, found;
    std::ifstream in(std::string(LUMIVO_SOURCE_DIR) + "/data/poems/song-poets.tsv");
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#' && line.rfind("诗人\t", 0) != 0)
            listed.insert(line.substr(0, line.find('\t')));
    for (const auto& p : rows("select distinct 作者 from ND_诗集篇 where Id between ? and ?"_gbk,
                              {int64_t{std::stoi(runs[8][2])}, int64_t{std::stoi(runs[8][3])}}))
        found.insert(gbkToUtf8(p[0]));
    EXPECT_EQ(found, listed);
    EXPECT_GT(listed.size(), 50u);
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

namespace lumivo {
namespace {

// A name made on the poetry page from 静夜思 cites 静夜思 first, whether its characters share a clause
// (明月) or stand in two (月思: 举头望明月，低头思故乡).
class PoemCitedFirstTest : public ReferenceDataTest {};

TEST_F(PoemCitedFirstTest, ANameMadeFromAPoemCitesItFirst) {
    const int id = count("select Id from ND_全唐诗 where 作者=? and 标题=?"_gbk, {"李白"_gbk, "静夜思"_gbk});
    ASSERT_GT(id, 0);
    for (const char* given : {"明月", "月思", "思乡"}) {
        const std::string page =
            gbkToUtf8(buildNameReport(*store_, "张"_gbk, utf8ToGbk(given), std::nullopt, {}, {}, id).page);
        const size_t at = page.find("<b>出处：</b>");
        ASSERT_NE(at, std::string::npos) << given;
        const size_t title = page.find("《", at);
        ASSERT_NE(title, std::string::npos) << given;
        EXPECT_EQ(page.compare(title, std::string("《静夜思》").size(), "《静夜思》"), 0)
            << given << ": " << page.substr(at, 300);
    }
}

}  // namespace
}  // namespace lumivo
