/*
 * Tests the poem lookups: listing poets, listing a poet's poems, and finding a poem by its poet
 * and either its title or one of its other titles. They also test turning a poem's text into an
 * HTML page and into character boxes placed in rows. The Poetry fixture writes the plain fixture
 * database, loads it, and then adds four poems through store.exec, which the lookups read.
 * poemPage, poemCharBoxes and poemBoxPlace take only their arguments and need no store.
 */
#include <gtest/gtest.h>

#include "poetry/poetry.h"
#include "refdata/reference_load.h"
#include "refdata/reference_store.h"
#include "support/fixture_db.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

class Poetry : public ::testing::Test {
  protected:
    void SetUp() override {
        lumivo::testing::writeFixtureDb(dir.path() / "namedata.db");
        ASSERT_TRUE(loadReferenceData(store, (dir.path() / "namedata.db").string(), nullptr));
        StoreError error;
        // Poems 1 and 3 share the title 静夜思 under different poets, and poem 4's title holds a
        // double quote. Each statement is turned into GBK before it runs, and a failure prints the
        // engine's text.
        for (const char* sql :
             {"insert into ND_全唐诗 values (1, '静夜思', '李白', "
              "'床前明月光，疑是地上霜。举头望明月，低头思故乡。', '明月光', 48)",
              "insert into ND_全唐诗 values (2, '春望', '杜甫', '国破山河在，城春草木深。', '春', 24)",
              "insert into ND_全唐诗 values (3, '静夜思', '杜甫', '另一首。', '', 8)",
              "insert into ND_全唐诗 values (4, '问\"题', '李白', '何处？', '', 6)"})
            ASSERT_TRUE(store.exec(utf8ToGbk(sql), error)) << error.engineText;
    }
    lumivo::testing::TempDir dir;
    ReferenceStore store;
};

TEST_F(Poetry, ListsPoetsInOrderAndPoemsOfAPoet) {
    std::vector<std::string> poets;
    for (const auto& p : poetList(store)) poets.push_back(gbkToUtf8(p));
    // 诗经 is none of the four inserted poems, so it comes from the fixture itself. 李白 has two poems
    // but is listed once.
    EXPECT_EQ(poets, (std::vector<std::string>{"诗经", "李白", "杜甫"}));
    std::vector<std::string> titles;
    for (const auto& p : poemsOfPoet(store, "李白"_gbk)) titles.push_back(gbkToUtf8(p.title));
    // An unknown poet gives an empty list rather than a failure.
    EXPECT_EQ(titles, (std::vector<std::string>{"静夜思", "问\"题"}));
    EXPECT_TRUE(poemsOfPoet(store, "无名"_gbk).empty());
}

TEST_F(Poetry, APoemIsFoundByItsPoetAndTitle) {
    // Two poets wrote a 静夜思: each choice shows its own poet's text.
    EXPECT_EQ(gbkToUtf8(findPoem(store, "杜甫"_gbk, "静夜思"_gbk).content), "另一首。");
    // The first six UTF-8 bytes are the two characters 床前, at three bytes each.
    EXPECT_EQ(gbkToUtf8(findPoem(store, "李白"_gbk, "静夜思"_gbk).content).substr(0, 6), "床前");
    EXPECT_EQ(gbkToUtf8(findPoem(store, "李白"_gbk, utf8ToGbk("问\"题")).content), "何处？");
    EXPECT_EQ(findPoem(store, "李白"_gbk, "无题"_gbk).content, "");
}

TEST_F(Poetry, APoemIsFoundByItsOtherTitleWithinItsPoet) {
    StoreError error;
    ASSERT_TRUE(store.exec(utf8ToGbk("insert into ND_诗题 values (1, 2, '春望一首')"), error))
        << error.engineText;
    ASSERT_TRUE(store.exec(utf8ToGbk("insert into ND_诗题 values (2, 1, '静夜思')"), error))
        << error.engineText;
    EXPECT_EQ(gbkToUtf8(findPoem(store, "杜甫"_gbk, "春望一首"_gbk).content), "国破山河在，城春草木深。");
    EXPECT_EQ(findPoem(store, "李白"_gbk, "春望一首"_gbk).content, "");
    // A title of the poet's own comes before another poem's other title.
    EXPECT_EQ(gbkToUtf8(findPoem(store, "杜甫"_gbk, "静夜思"_gbk).content), "另一首。");
    const std::vector<PoemTitle> poems = poemsOfPoet(store, "杜甫"_gbk);
    ASSERT_EQ(poems.size(), 2u);
    // 春望 (poem 2) carries its other title, while 杜甫's 静夜思 (poem 3) has none.
    EXPECT_EQ(poems[0].otherTitles, std::vector<std::string>{"春望一首"_gbk});
    EXPECT_TRUE(poems[1].otherTitles.empty());
}

TEST(PoemPage, BreaksAfterEveryFullStop) {
    std::string page =
        gbkToUtf8(poemPage("李白"_gbk, "静夜思"_gbk, utf8ToGbk("床前明月光，疑是地上霜。举头望明月。")));
    EXPECT_NE(page.find("<title>李白:静夜思</title>"), std::string::npos);
    EXPECT_NE(page.find("<b>李白:静夜思</b><br><br>床前明月光，疑是地上霜。<br>举头望明月。<br></body>"),
              std::string::npos);
    EXPECT_NE(gbkToUtf8(poemPage("a"_gbk, "b"_gbk, "no stop")).find("<br><br>no stop</body>"),
              std::string::npos);
}

// 稀 ends with the byte that begins "。" and "，" begins with the byte that ends it.
TEST(PoemPage, AFullStopIsFoundOnlyAsAWholeCharacter) {
    const std::string content = utf8ToGbk("门前冷落鞍马稀，老大嫁作商人妇。");
    EXPECT_NE(gbkToUtf8(poemPage("白居易"_gbk, "琵琶行"_gbk, content)).find("鞍马稀，老大嫁作商人妇。<br>"),
              std::string::npos);
    std::string captions;
    for (const PoemCharBox& box : poemCharBoxes(content, {})) captions += gbkToUtf8(box.caption);
    EXPECT_EQ(captions, "门前冷落鞍马稀老大嫁作商人妇");
}

TEST(PoemCharBoxes, DropCommaAndFullStopAndPreTickNameCharacters) {
    std::vector<PoemCharBox> boxes =
        poemCharBoxes(utf8ToGbk("床前明月光，疑是地上霜。举头望明月，低头思故乡。"), utf8ToGbk("明月光"));
    // The text has 24 characters; dropping 2 commas and 2 full stops leaves 20 boxes, so box 13 is
    // the second 明 (举头望明).
    ASSERT_EQ(boxes.size(), 20u);
    EXPECT_EQ(gbkToUtf8(boxes[2].caption), "明");
    EXPECT_TRUE(boxes[2].checked);
    EXPECT_TRUE(boxes[13].checked);  // 明 again: a box of its own
    EXPECT_FALSE(boxes[0].checked);
    boxes = poemCharBoxes(utf8ToGbk("何处？"), "");
    EXPECT_EQ(boxes.size(), 3u);  // other punctuation keeps its box
    EXPECT_TRUE(poemCharBoxes(utf8ToGbk("，。"), "").empty());

    // A 28-character poem: boxes 1-15 in row 0, 16-28 in row 1, box 16 under box 1.
    EXPECT_EQ(poemBoxPlace(1, 10, 30).left, 10);
    EXPECT_EQ(poemBoxPlace(15, 10, 30).left, 10 + 40 * 14);
    EXPECT_EQ(poemBoxPlace(16, 10, 30).left, 10);
    EXPECT_EQ(poemBoxPlace(16, 10, 30).top, 50);
    EXPECT_EQ(poemBoxPlace(28, 10, 30).top, 50);
}

}  // namespace
}  // namespace lumivo
