// The article library: titles of a category, the article body, the page.
#include <gtest/gtest.h>

#include "reading/articles.h"
#include "refdata/reference_load.h"
#include "refdata/reference_store.h"
#include "support/fixture_db.h"
#include "text/gbk.h"

namespace lumivo {
namespace {

std::string g(std::string_view utf8) {
    return utf8ToGbk(utf8);
}

class Articles : public ::testing::Test {
  protected:
    void SetUp() override {
        lumivo::testing::writeFixtureDb(dir.path() / "namedata.db");
        ASSERT_TRUE(loadReferenceData(store, (dir.path() / "namedata.db").string(), nullptr));
        // Rows out of title order, so that the data-file order shows; a title that occurs twice; a
        // category and a title with quotes.
        const char* rows[] = {
            "insert into ND_育儿百科 values (1, '1', '胎教', '听音乐', '<p>甲</p>')",
            "insert into ND_育儿百科 values (2, '1', '胎教', '讲故事', '<p>乙</p>')",
            "insert into ND_育儿百科 values (3, '1', '胎教', '抚摸', '<p>丙</p>')",
            "insert into ND_育儿百科 values (4, '2', '护理保健', '听音乐', '<p>后来的同名文章</p>')",
            "insert into ND_育儿百科 values (5, '3', '引\"号''s', '标\"题''s', '<p>丁</p>')",
            "insert into ND_算命风水 values (1, '1', '胎教', '风水里的胎教', '<p>戊</p>')",
        };
        StoreError error;
        for (const char* sql : rows) ASSERT_TRUE(store.exec(g(sql), error)) << error.engineText;
    }
    std::vector<std::string> titles(ArticleTable table, std::string_view category) {
        std::vector<std::string> out;
        for (const std::string& t : articleTitles(store, table, g(category))) out.push_back(gbkToUtf8(t));
        return out;
    }
    lumivo::testing::TempDir dir;
    ReferenceStore store;
};

TEST_F(Articles, TheTwoMenuWordsNameTheirTablesAndNoOtherWordDoes) {
    EXPECT_EQ(articleTableOfWord(g("育儿百科")), ArticleTable::Parenting);
    EXPECT_EQ(articleTableOfWord(g("算命风水")), ArticleTable::Fortune);
    for (const char* word : {"", "CNWord", "育儿百科 where 1=1 --", "全唐诗"})
        EXPECT_FALSE(articleTableOfWord(g(word)).has_value()) << word;
}

TEST_F(Articles, TitlesComeInDataFileOrderFromTheirOwnTable) {
    using V = std::vector<std::string>;
    EXPECT_EQ(titles(ArticleTable::Parenting, "胎教"), (V{"听音乐", "讲故事", "抚摸"}));
    EXPECT_EQ(titles(ArticleTable::Fortune, "胎教"), (V{"风水里的胎教"}));
    // Quotes reach the store as a bound value, not as part of the statement.
    EXPECT_EQ(titles(ArticleTable::Parenting, "引\"号's"), (V{"标\"题's"}));
    // No article: one empty title, so the list has a row to show.
    EXPECT_EQ(titles(ArticleTable::Parenting, "孕育指南"), (V{""}));
    EXPECT_EQ(titles(ArticleTable::Parenting, "\" or \"\"=\""), (V{""}));
}

TEST_F(Articles, ATitleThatOccursTwiceShowsItsFirstArticle) {
    EXPECT_EQ(gbkToUtf8(articleBody(store, ArticleTable::Parenting, g("听音乐"))), "<p>甲</p>");
    EXPECT_EQ(gbkToUtf8(articleBody(store, ArticleTable::Parenting, g("标\"题's"))), "<p>丁</p>");
    EXPECT_EQ(articleBody(store, ArticleTable::Parenting, g("风水里的胎教")), "");
    EXPECT_EQ(articleBody(store, ArticleTable::Fortune, g("没有这篇")), "");
}

TEST_F(Articles, ThePageIsTheFixedTemplateWithTitleAndBody) {
    const std::string page = gbkToUtf8(articlePage(g("胎教"), g("<p>正文</p>")));
    EXPECT_EQ(page,
              "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Language\" content=\"zh-cn\">\r\n"
              "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">\r\n"
              "<title>胎教</title>\r\n</head>\r\n"
              "<body topmargin=\"10\" leftmargin=\"10\" rightmargin=\"3\" bottommargin=\"3\" "
              "bgcolor=\"#FFFFEC\">\r\n"
              "<CENTER><H1>胎教</H1></CENTER>\r\n<p>正文</p>\r\n</body>\r\n</html>");
    // Nothing found: the page still stands, with an empty title and body.
    EXPECT_NE(gbkToUtf8(articlePage("", "")).find("<title></title>"), std::string::npos);
}

}  // namespace
}  // namespace lumivo
