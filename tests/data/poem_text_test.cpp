// The builder's poem rules on small inputs: the editors' notes and marks, 於 and 徵, variant forms,
// titles, and the poem tables end to end on a small collection of the test's own.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "build_report.h"
#include "chinese_converter.h"
#include "data_file_writer.h"
#include "interjection_forms.h"
#include "mengxue.h"
#include "poem_marks.h"
#include "poem_titles.h"
#include "poetry_tables.h"
#include "refdata/reference_load.h"
#include "refdata/reference_store.h"
#include "school_canon.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"
#include "variant_forms.h"

namespace lumivo::namedata {
namespace {

namespace fs = std::filesystem;

// Each case pairs a source line with the verse removeEditorialMarks should leave. Bracketed
// restorations keep their text ([襟] becomes 襟). Notes in full-width parentheses go, even when
// nested. Lost-character boxes and brace groups go. 々 repeats the character before it. A
// half-width ? becomes full-width. An ellipsis and a trailing comma are dropped. Angle brackets
// go, while 《》 stays. A line that is only a note, such as （下缺）, yields the empty string.
TEST(PoemMarks, NotesAndMarksGoTheVerseStays) {
    struct Case {
        const char* source;
        const char* verse;
    } cases[] = {
        {"停杯試北望，還欲淚沾[襟]。", "停杯試北望，還欲淚沾襟。"},
        {"紅豆生南國（一作「秋來發故枝」），春來發幾枝。", "紅豆生南國，春來發幾枝。"},
        {"明光朝即邇，杜早成歌。（同上。）", "明光朝即邇，杜早成歌。"},
        {"句中（注（又注）未完）有字。", "句中有字。"},
        {"□□□滿山，花落始知靜。", "滿山，花落始知靜。"},
        {"此流又高懸，{汸番}{汸番}在長空。", "此流又高懸，在長空。"},
        {"一瓶寒水背書囊。-。", "一瓶寒水背書囊。"},
        {"但見涔陽在眼前。〖1〗。", "但見涔陽在眼前。"},
        {"霾土忽兮塺々。", "霾土忽兮塺塺。"},
        {"何不改乎此度?乘骐骥以驰骋兮", "何不改乎此度？乘骐骥以驰骋兮"},
        {"卷、致君人，番沈陆。……且置请缨封万户，", "卷、致君人，番沈陆。且置请缨封万户"},
        {"發<激楚>些。作《易》變爻辭。", "發激楚些。作《易》變爻辭。"},
        {"（下缺）", ""},
        {"床前明月光，疑是地上霜。", "床前明月光，疑是地上霜。"},
    };
    for (const Case& c : cases) {
        // A fresh MarkCounts for each case, so the counts checked below come from the single line
        // that follows alone.
        MarkCounts counts;
        EXPECT_EQ(removeEditorialMarks(c.source, counts), c.verse) << c.source;
    }
    // One line carrying every kind of apparatus. The expected tallies are one note, two lost
    // characters, two marks and one record for this single source line.
    MarkCounts counts;
    removeEditorialMarks("甲（注）乙□[丙]{丁}。", counts);
    EXPECT_EQ(counts.notes, 1u);
    EXPECT_EQ(counts.lostCharacters, 2u);
    EXPECT_EQ(counts.marks, 2u);
    EXPECT_EQ(counts.records, 1u);
}

// The converted text is changed in place against the traditional original. 於 comes back only where
// it opens an interjection (於穆, 於戲), and 徵 only where it names the musical note (宮徵, 流徵, 徵招). 于
// stays as a preposition, and 征 stays in 征衣 and 征兵.
TEST(PoemInterjections, KeepsTheInterjectionAndTheNoteOnly) {
    struct Case {
        const char* original;
        const char* converted;  // as OpenCC gives it
        const char* kept;
    } cases[] = {
        {"於穆清廟，肅雝顯相。", "于穆清庙，肃雝显相。", "於穆清庙，肃雝显相。"},
        {"於戲！前王不忘。", "于戏！前王不忘。", "於戏！前王不忘。"},
        {"以告於皇天。", "以告于皇天。", "以告于皇天。"},
        {"人生於世間。", "人生于世间。", "人生于世间。"},
        {"錯雜宮徵調。", "错杂宫征调。", "错杂宫徵调。"},
        {"引商刻羽，雜以流徵。", "引商刻羽，杂以流征。", "引商刻羽，杂以流徵。"},
        {"徵招", "征招", "徵招"},
        {"春草變征衣。", "春草变征衣。", "春草变征衣。"},
        {"徵兵於四方。", "征兵于四方。", "征兵于四方。"},
    };
    for (const Case& c : cases) {
        std::string converted = c.converted;
        keepInterjectionAndNote(c.original, converted);
        EXPECT_EQ(converted, c.kept) << c.original;
    }
    // The original has three characters and the converted text two, so nothing can be matched
    // position by position and the count of restored characters is 0.
    std::string lengthsDiffer = "于穆";
    EXPECT_EQ(keepInterjectionAndNote("於穆清", lengthsDiffer), 0u);

    // Works on simplified text alone. 于昭 and 于乎 become 於昭 and 於乎, giving the count of 2. The 于 of
    // 于天 and 于嗟 stays.
    std::string ode = "文王在上，于昭于天。于乎前王不忘。于嗟麟兮。";
    EXPECT_EQ(restoreOdeInterjections(ode), 2u);
    EXPECT_EQ(ode, "文王在上，於昭于天。於乎前王不忘。于嗟麟兮。");
}

// The first list gives each variant its standard forms and the second the team's decisions. 疎 and
// 猨 have one form each and are mapped. 嬾 is mapped by decision, so mapped is 3. 乹 has two forms
// and 坰 is kept as itself by decision, so left is 2.
TEST(PoemVariants, OneStandardFormOrTheTeamsDecision) {
    VariantForms forms({{"疎", {"疏"}}, {"猨", {"猿"}}, {"乹", {"干", "乾"}}, {"坰", {"冂"}}},
                       {{"坰", "坰"}, {"嬾", "懒"}});
    VariantCounts counts;
    EXPECT_EQ(forms.apply("疎猨乹坰嬾明月，", counts), "疏猿乹坰懒明月，");
    EXPECT_EQ(counts.mapped, 3u);
    EXPECT_EQ(counts.left, 2u);  // 乹 links to two forms; 坰 is kept by decision
    EXPECT_EQ(counts.leftCharacters.count("乹"), 1u);

    // inGb2312 accepts only characters of the GB2312 set, so ASCII is rejected as well as the
    // GBK-only 疎.
    EXPECT_TRUE(inGb2312("疏"));
    EXPECT_TRUE(inGb2312("於"));
    EXPECT_TRUE(inGb2312("徵"));
    EXPECT_FALSE(inGb2312("疎"));  // GBK holds it, GB2312 does not
    EXPECT_FALSE(inGb2312("a"));
}

// 10 is written 十 alone, but 110 keeps 一 before 十 after the hundreds. A skipped place is written 零
// (101, 2005), and thousands take 二.
TEST(PoemTitles, NumbersTitlesAndRepeats) {
    const std::pair<int, const char*> numbers[] = {{1, "一"},         {2, "二"},         {10, "十"},
                                                   {11, "十一"},      {20, "二十"},      {101, "一百零一"},
                                                   {110, "一百一十"}, {2005, "二千零五"}};
    for (const auto& [n, text] : numbers) EXPECT_EQ(chineseNumber(n), text) << n;

    // The tune name is joined with a middle dot to the first line's words up to its first
    // punctuation. A tune given two names, as in 凤栖梧・蝶恋花, keeps only the part before its dot.
    EXPECT_EQ(songTitle("水调歌头", "明月几时有？把酒问青天。"), "水调歌头·明月几时有");
    EXPECT_EQ(songTitle("凤栖梧・蝶恋花", "伫倚危楼风细细，望极春愁。"), "凤栖梧·伫倚危楼风细细");

    // Numbering is per author. 甲 has bare 谷风 at positions 0, 1 and 4, and 谷风（其二） at 3. Position 0
    // stays bare, and since 其二 is taken, 1 becomes 其三 and 4 becomes 其四, so 2 titles change. 乙's
    // single 谷风 stays bare.
    std::vector<std::string> authors{"甲", "甲", "乙", "甲", "甲"};
    std::vector<std::string> titles{"谷风", "谷风", "谷风", "谷风（其二）", "谷风"};
    EXPECT_EQ(distinguishRepeatedTitles(authors, titles), 2u);
    EXPECT_EQ(titles,
              (std::vector<std::string>{"谷风", "谷风（其三）", "谷风", "谷风（其二）", "谷风（其四）"}));
}

// Restored characters keep their text, while numbered note marks such as [一] are dropped. Stray ”
// marks, parenthesised notes, counts such as （三十七首）, lost characters and anything after a tab all
// go. （其二） stays. A title left with nothing becomes 失题, but 五 alone stands.
TEST(PoemTitles, TitlesAndPoetsWithoutTheEditorsApparatus) {
    struct Case {
        const char* source;
        const char* title;
    } cases[] = {
        {"武[担]山寺", "武担山寺"},
        {"秦妇吟[一]", "秦妇吟"},
        {"凉州词二首” 一", "凉州词二首 一"},
        {"灵隐寺”", "灵隐寺"},
        {"奉寄平原颜太守（并序）", "奉寄平原颜太守"},
        {"晚次（一作「歇」）湘源县", "晚次湘源县"},
        {"冬[宵]（霄）感怀", "冬宵感怀"},
        {"无事歌（长沙狱椽任福祖，[拥]〖推〗驺吏出行。）", "无事歌"},
        {"莺莺歌（逸句〖1〗） 一", "莺莺歌 一"},
        {"新乐府 卖炭翁\t苦宫市也", "新乐府 卖炭翁"},
        {"城旁□□[一]伯二五六七下同", "城旁伯二五六七下同"},
        {"□□（伯三八八五[一]三六一九） 一", "失题 一"},
        {"□□", "失题"},
        {"五", "五"},
        {"风（其二）", "风（其二）"},
        {"兵要望江南 《周易》占候第二十六（三十七首） 一", "兵要望江南 《周易》占候第二十六 一"},
    };
    for (const Case& c : cases) EXPECT_EQ(cleanTitle(c.source), c.title) << c.source;
    // Poet names are cleaned like titles: a bracketed character keeps its text, and a bracketed
    // numeral is dropped.
    EXPECT_EQ(cleanPoetName("耿[湋]"), "耿湋");
    EXPECT_EQ(cleanPoetName("[严]续姬"), "严续姬");
    EXPECT_EQ(cleanPoetName("敦煌人作品[一]"), "敦煌人作品");
    EXPECT_EQ(cleanPoetName("李白"), "李白");

    // A poem taught under a title keeps it bare; the poet's other poem of that title is numbered.
    std::vector<std::string> authors = {"杜甫", "杜甫", "杜甫"}, titles = {"绝句", "绝句", "春望"};
    // The third argument flags the poem taught under its title. That poem keeps 绝句 bare, and the
    // poet's other 绝句 becomes 其二 even though it comes first, so only 1 title changes.
    EXPECT_EQ(distinguishRepeatedTitles(authors, titles, {false, true, false}), 1u);
    EXPECT_EQ(titles, (std::vector<std::string>{"绝句（其二）", "绝句", "春望"}));
}

TEST(Mengxue, BothPrimersInSimplifiedTextWithTheirOtherTitles) {
    // A random suffix keeps parallel runs from sharing the directory.
    const fs::path dir =
        fs::temp_directory_path() / ("lumivo-mengxue-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    // The first subchapter holds a second title after the slash, and the second poem has no lines.
    // The 千家诗 author carries a dynasty prefix that must be stripped.
    std::ofstream(dir / "tangshisanbaishou.json", std::ios::binary) << R"({"title": "唐詩三百首", "content": [
        {"type": "五言律詩", "content": [
            {"chapter": "草", "subchapter": "草 / 賦得古原草送別", "author": "白居易",
             "paragraphs": ["離離原上草，一歲一枯榮。"]},
            {"chapter": "無題", "subchapter": null, "author": "李商隱", "paragraphs": []}]}]})";
    std::ofstream(dir / "qianjiashi.json", std::ios::binary) << R"({"title": "千家詩", "content": [
        {"type": "五言絕句", "content": [
            {"chapter": "春眠", "author": "（唐）孟浩然", "paragraphs": ["春眠不覺曉，處處聞啼鳥。"]}]}]})";
    std::string error;
    // The OpenCC traditional-to-simplified configuration must be installed at this system path, or
    // the test stops here.
    std::optional<ChineseConverter> t2s = ChineseConverter::open("/usr/share/opencc/t2s.json", error);
    ASSERT_TRUE(t2s) << error;
    VariantForms forms({}, {});
    size_t skipped = 0;
    std::vector<MengxuePoem> poems = readMengxuePoems({dir, *t2s, forms}, skipped, error);
    EXPECT_TRUE(error.empty()) << error;
    ASSERT_EQ(poems.size(), 2u);
    EXPECT_EQ(skipped, 1u);  // the poem without lines
    EXPECT_EQ(poems[0].title, "草");
    // The subchapter's part after the slash becomes another title, converted to simplified text.
    EXPECT_EQ(poems[0].otherTitles, std::vector<std::string>{"赋得古原草送别"});
    EXPECT_EQ(poems[0].paragraphs, std::vector<std::string>{"离离原上草，一岁一枯荣。"});
    EXPECT_EQ(poems[0].book, "唐诗三百首");
    EXPECT_EQ(poems[1].author, "孟浩然");
    EXPECT_EQ(poems[1].title, "春眠");
    EXPECT_EQ(poems[1].book, "千家诗");

    // With one primer file gone, the read returns nothing and its error names the missing file.
    fs::remove(dir / "qianjiashi.json");
    EXPECT_TRUE(readMengxuePoems({dir, *t2s, forms}, skipped, error).empty());
    EXPECT_NE(error.find("qianjiashi.json"), std::string::npos) << error;
    fs::remove_all(dir);
}

// Each test gets its own random directory holding a small collection under dist: three 诗经 poems,
// one 楚辞 poem, four Tang poems in traditional text and two 宋词.
class PoetryTablesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("lumivo-poetry-test-" + std::to_string(rd()));
        write(
            "dist/shijing/shijing.json",
            R"([{"title": "谷风", "chapter": "国风", "section": "邶风", "content": ["习习谷风，以阴以雨。"]},
                  {"title": "谷风", "chapter": "小雅", "section": "谷风之什", "content": ["习习谷风，维风及雨。"]},
                  {"title": "清庙", "chapter": "周颂", "section": "清庙之什", "content": ["于穆清庙，肃雝显相。"]}])");
        write("dist/chuci/chuci.json", R"([{"title": "橘颂", "content": ["后皇嘉树，橘徕服兮。"]}])");
        // The Tang file holds a 李白 poem with a wording that famous.tsv can replace, three
        // anonymous authors under different names, and a line of only lost characters.
        write(
            "dist/quantangshi/poet.tang.0.json",
            R"([{"author": "李白", "title": "靜夜思", "paragraphs": ["床前看月光，疑是地上霜。", "舉頭望山月，低頭思故鄉。"]},
                  {"author": "無名氏", "title": "句", "paragraphs": ["疎影[橫]斜水清淺。（一作「淡」）"]},
                  {"author": "不詳", "title": "句", "paragraphs": ["□□□□。"]},
                  {"author": "佚名", "title": "句", "paragraphs": ["明月照高樓。"]}])");
        write("dist/songci/ci.song.0.json",
              R"([{"author": "苏轼", "rhythmic": "水调歌头", "paragraphs": ["明月几时有，把酒问青天。"]},
                  {"author": "李清照", "rhythmic": "如梦令", "paragraphs": ["常记溪亭日暮，沉醉不知归路。"]}])");
        std::string error;
        t2s_ = ChineseConverter::open("/usr/share/opencc/t2s.json", error);
        ASSERT_TRUE(t2s_) << error;
    }
    void TearDown() override {
        // The error_code form keeps a failed cleanup from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void write(const fs::path& relative, const std::string& text) {
        fs::create_directories((dir_ / relative).parent_path());
        std::ofstream(dir_ / relative, std::ios::binary) << text;
    }
    // The build maps only 疎 to 疏. It reads the collection from dist and the team's tables from the
    // directory root. It succeeds only if the tables are written and the file is then finished.
    bool build(std::string& error) {
        VariantForms forms({{"疎", {"疏"}}}, {});
        auto writer = DataFileWriter::create(dir_ / "namedata.db", error);
        if (!writer) return false;
        BuildReport report;
        return writePoetryTables({dir_ / "dist", *t2s_, forms, dir_}, *writer, report, error) &&
               writer->finish(error);
    }
    // Reads the built file through the program's loader, with the query converted to GBK. It
    // returns columns 1 to 3 of each row back in UTF-8, or nothing if the load fails.
    std::vector<std::vector<std::string>> rows(const std::string& sql) {
        ReferenceStore store;
        std::vector<std::vector<std::string>> out;
        if (!loadReferenceData(store, (dir_ / "namedata.db").string(), nullptr)) return out;
        store.forEachRow(utf8ToGbk(sql), {}, [&](const Statement& st) {
            out.push_back({gbkToUtf8(st.text(1)), gbkToUtf8(st.text(2)), gbkToUtf8(st.text(3))});
        });
        return out;
    }

    fs::path dir_;
    std::optional<ChineseConverter> t2s_;
};

TEST_F(PoetryTablesTest, ClassicsTangAndSongWithTheTeamsWording) {
    write("famous.tsv", "作者\t标题\t内容\n李白\t静夜思\t床前明月光，疑是地上霜。举头望明月，低头思故乡。\n");
    std::string error;
    ASSERT_TRUE(build(error)) << error;
    using Rows = std::vector<std::vector<std::string>>;
    // The 诗经 titles take their section as a prefix, so the two 谷风 differ without numbers. 於穆 is
    // restored. 李白's text and the simplified title follow famous.tsv. The anonymous authors all
    // become 佚名, and their 句 are numbered. The all-lost line is gone, and 疎 and the marks are
    // cleaned. The 宋词 are titled by tune and first words.
    EXPECT_EQ(rows("select * from ND_全唐诗 order by Id"),
              (Rows{{"邶风·谷风", "诗经", "习习谷风，以阴以雨。"},
                    {"小雅·谷风", "诗经", "习习谷风，维风及雨。"},
                    {"周颂·清庙", "诗经", "於穆清庙，肃雝显相。"},
                    {"橘颂", "楚辞", "后皇嘉树，橘徕服兮。"},
                    {"静夜思", "李白", "床前明月光，疑是地上霜。举头望明月，低头思故乡。"},
                    {"句", "佚名", "疏影横斜水清浅。"},
                    {"句（其二）", "佚名", "明月照高楼。"},
                    {"水调歌头·明月几时有", "苏轼", "明月几时有，把酒问青天。"},
                    {"如梦令·常记溪亭日暮", "李清照", "常记溪亭日暮，沉醉不知归路。"}}));
    // Poets: the classics, the Tang poets by count, then the poets of the 宋词.
    Rows poets = rows("select * from ND_Poet order by OrderId ASC");
    std::vector<std::string> names;
    for (const auto& p : poets) names.push_back(p[0]);
    // 佚名 has two poems and 李白 one, so 佚名 comes first among the Tang poets.
    EXPECT_EQ(names, (std::vector<std::string>{"诗经", "楚辞", "佚名", "李白", "苏轼", "李清照"}));
}

TEST_F(PoetryTablesTest, SchoolTitlesPrimersCorrectionsAndLinesOfTheirOwn) {
    // This 楚辞 poem's lines lack closing punctuation, and the expected text gains 。 after each.
    write("dist/chuci/chuci.json",
          R"([{"title": "东君", "content": ["暾将出兮东方，照吾槛兮扶桑", "抚余马兮安驱"]}])");
    write("dist/mengxue/tangshisanbaishou.json", R"({"content": []})");
    write("dist/mengxue/qianjiashi.json", R"({"content": [{"content": [
              {"chapter": "清明", "author": "（唐）杜牧", "paragraphs": ["清明時節雨紛紛，路上行人欲斷魂。"]}]}]})");
    // The school list renames 李白's 静夜思 to 床前 and adds poems outside the collection. Those are 杜牧's
    // 清明, whose text matches the primer, 敕勒歌 from famous.tsv, and 夜宿山寺.
    write("school-canon.tsv",
          "作者\t课本标题\t诗集标题\n李白\t床前\t静夜思\n杜牧\t清明\t\n北朝民歌\t敕勒歌\t\n"
          "苏轼\t水调歌头·明月几时有\t\n李白\t夜宿山寺\t\n");
    write("famous.tsv",
          "作者\t标题\t内容\n北朝民歌\t敕勒歌\t敕勒川，阴山下。\n李白\t静夜思\t床前明月光。\n"
          "李白\t夜宿山寺\t危楼高百尺。\n");
    // A poet correction replaces the author name 李清照 with 易安.
    write("corrections.tsv", "类别\t作者\t原文\t改为\t说明\n诗人\t\t李清照\t易安\t试验\n");
    std::string error;
    ASSERT_TRUE(build(error)) << error;
    using Rows = std::vector<std::vector<std::string>>;
    Rows poems = rows("select * from ND_全唐诗 order by Id");
    ASSERT_EQ(poems.size(), 12u);
    EXPECT_EQ(poems[3],
              (std::vector<std::string>{"东君", "楚辞", "暾将出兮东方，照吾槛兮扶桑。抚余马兮安驱。"}));
    EXPECT_EQ(poems[4], (std::vector<std::string>{"床前", "李白", "床前明月光。"}));
    // A Tang poet's poem joins the Tang poems; the others come after the 宋词, in no collection.
    EXPECT_EQ(poems[7], (std::vector<std::string>{"夜宿山寺", "李白", "危楼高百尺。"}));
    EXPECT_EQ(poems[9][1], "易安");
    EXPECT_EQ(poems[10], (std::vector<std::string>{"清明", "杜牧", "清明时节雨纷纷，路上行人欲断魂。"}));
    EXPECT_EQ(poems[11], (std::vector<std::string>{"敕勒歌", "北朝民歌", "敕勒川，阴山下。"}));
    Rows others = rows("select * from ND_诗题 order by Id");
    ASSERT_EQ(others.size(), 1u);
    // The old title 静夜思 is kept against poem Id 5, which now carries the title 床前.
    EXPECT_EQ(others[0][0], "5");
    EXPECT_EQ(others[0][1], "静夜思");
    Rows runs = rows("select * from ND_诗集 order by Id");
    ASSERT_EQ(runs.size(), 5u);
    // Ids run 1 to 3 for 诗经 and 4 for 楚辞. Tang takes 5 to 8, including 李白's school poem, and 宋词
    // takes 9 to 10. 清明 and 敕勒歌, at 11 and 12, lie in no run.
    EXPECT_EQ(runs[2], (std::vector<std::string>{"唐诗", "5", "8"}));
    EXPECT_EQ(runs[3], (std::vector<std::string>{"宋词", "9", "10"}));
    // A primer's poems are read again for names, after every poem; a book without poems has no run.
    EXPECT_EQ(runs[4], (std::vector<std::string>{"千家诗", "13", "13"}));
    EXPECT_EQ(rows("select * from ND_诗集篇"), (Rows{{"清明", "杜牧", "清明时节雨纷纷，路上行人欲断魂。"}}));

    // A decision that finds no poem is a mistake of the table.
    write("corrections.tsv", "类别\t作者\t原文\t改为\t说明\n标题\t李白\t无题\t有题\t试验\n");
    EXPECT_FALSE(build(error));
    EXPECT_NE(error.find("corrections.tsv:2"), std::string::npos) << error;
    write("corrections.tsv", "类别\t作者\t原文\t改为\t说明\n");
    // A school-list row whose collection title names no poem fails the same way.
    write("school-canon.tsv", "作者\t课本标题\t诗集标题\n李白\t床前\t夜思\n");
    EXPECT_FALSE(build(error));
    EXPECT_NE(error.find("school-canon.tsv:2"), std::string::npos) << error;
}

TEST_F(PoetryTablesTest, WordsNoNameIsTakenFromAreCheckedRowByRow) {
    // A line starting with # is skipped. Each listed word comes back with its category, and the
    // third column comes back empty.
    write("bad-lines.tsv",
          "词句\t类别\t理由\n# 试验\n谗\t恶义\t毁谤\n尧舜\t专名\t帝王名\n舜华\t女名古词\t木槿花\n");
    std::string error;
    ASSERT_TRUE(build(error)) << error;
    EXPECT_EQ(rows("select * from ND_诗句忌词 order by Id"),
              (std::vector<std::vector<std::string>>{
                  {"谗", "恶义", ""}, {"尧舜", "专名", ""}, {"舜华", "女名古词", ""}}));
    // Each broken table fails the build and cites the table's file. The cases cover an unknown
    // category, a missing reason, a non-Chinese character, a duplicate row, a phrase listed under
    // 女名古词, and the category 女古词.
    for (const char* broken :
         {"谗\t坏\t毁谤\n", "谗\t恶义\t\n", "a谗\t恶义\t毁谤\n", "谗\t恶义\t毁谤\n谗\t恶义\t再列\n",
          "颜如舜华\t女名古词\t一句不是名字\n", "舜华\t女古词\t木槿花\n"}) {
        write("bad-lines.tsv", std::string("词句\t类别\t理由\n") + broken);
        EXPECT_FALSE(build(error)) << broken;
        EXPECT_NE(error.find("bad-lines.tsv:"), std::string::npos) << error;
    }
}

TEST_F(PoetryTablesTest, TheSongPoemsAreThoseOfThePoetsOfTheTable) {
    // The Song poems file holds a poem by 陆游, who is listed, and one by 某甲, who is not.
    write("dist/quantangshi/poet.song.0.json",
          R"([{"author": "陸游", "title": "示兒", "paragraphs": ["死去元知萬事空，但悲不見九州同。"]},
              {"author": "某甲", "title": "無題", "paragraphs": ["春風又綠江南岸。"]}])");
    write("song-poets.tsv", "诗人\t理由\n# 试验\n陆游\t宋诗大家\n");
    std::string error;
    ASSERT_TRUE(build(error)) << error;
    EXPECT_EQ(rows("select * from ND_诗集篇 where 作者='陆游'"),
              (std::vector<std::vector<std::string>>{{"示儿", "陆游", "死去元知万事空，但悲不见九州同。"}}));
    EXPECT_TRUE(rows("select * from ND_诗集篇 where 作者='某甲'").empty());
    // The build is refused for a missing reason, for a poet listed twice, and for a listed poet
    // with no poems.
    for (const char* broken :
         {"陆游\t\n", "陆游\t宋诗大家\n陆游\t再列\n", "陆游\t宋诗大家\n某乙\t无此人\n"}) {
        write("song-poets.tsv", std::string("诗人\t理由\n") + broken);
        EXPECT_FALSE(build(error)) << broken;
        EXPECT_NE(error.find("song-poets.tsv:"), std::string::npos) << error;
    }
}

TEST_F(PoetryTablesTest, AFamousRowThatMatchesNoPoemStopsTheBuildWithItsLine) {
    // The first row matches 李白's poem. The 水调歌头 row names no poem because the stored title also
    // carries the first words.
    write("famous.tsv",
          "作者\t标题\t内容\n"
          "李白\t静夜思\t床前明月光，疑是地上霜。举头望明月，低头思故乡。\n"
          "# 词牌 without its first words names no poem\n"
          "苏轼\t水调歌头\t明月几时有？把酒问青天。\n");
    std::string error;
    EXPECT_FALSE(build(error));
    EXPECT_NE(error.find("famous.tsv:4"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(dir_ / "namedata.db"));
}

}  // namespace
}  // namespace lumivo::namedata
