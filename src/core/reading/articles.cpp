/*
 * Turns a menu word into one of two article tables and reads that table by category or title, then
 * fills a fixed HTML template with a title and body. Each table has its own fixed statement texts
 * chosen by an enum, so only the category or title string reaches the store, and only as a bound
 * parameter. The titles come back in result order, and a body is read from the row the select
 * leaves current.
 */
#include "reading/articles.h"

#include "refdata/reference_store.h"
#include "refdata/schema.h"
#include "text/gbk_literal.h"
#include "text/placeholder.h"

namespace lumivo {
namespace {

// Columns of both article tables.

const std::string& titlesQuery(ArticleTable table) {
    // SQL placeholders bind values and never table names, so each table has its own complete
    // statement and the enum picks between them.
    return table == ArticleTable::Parenting ? "select * from ND_育儿百科 where 分类标题=?"_gbk
                                            : "select * from ND_算命风水 where 分类标题=?"_gbk;
}

const std::string& articleQuery(ArticleTable table) {
    return table == ArticleTable::Parenting ? "select * from ND_育儿百科 where 标题=?"_gbk
                                            : "select * from ND_算命风水 where 标题=?"_gbk;
}

}  // namespace

std::optional<ArticleTable> articleTableOfWord(std::string_view word) {
    if (word == "育儿百科"_gbk) return ArticleTable::Parenting;
    if (word == "算命风水"_gbk) return ArticleTable::Fortune;
    return std::nullopt;
}

std::vector<std::string> articleTitles(ReferenceStore& store, ArticleTable table, std::string_view category) {
    const SqlValue key[] = {std::string(category)};
    // The category is bound in place of the `?`, so its text is never spliced into the statement.
    Statement st = store.select(titlesQuery(table), key);
    std::vector<std::string> titles;
    // The first row is current after the query; an empty result still reads one (empty) title.
    do {
        titles.push_back(st.text(article::kTitle));
    } while (st.next());
    return titles;
}

std::string articleBody(ReferenceStore& store, ArticleTable table, std::string_view title) {
    const SqlValue key[] = {std::string(title)};
    // Only the row the select leaves current is read, so a title that appears twice in the table
    // yields only the first article's body.
    return store.select(articleQuery(table), key).text(article::kContent);
}

std::string articlePage(std::string_view title, std::string_view body) {
    static const std::string& kTemplate =
        "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Language\" content=\"zh-cn\">\r\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">\r\n"
        "<title>{文章标题}</title>\r\n</head>\r\n"
        "<body topmargin=\"10\" leftmargin=\"10\" rightmargin=\"3\" bottommargin=\"3\" "
        "bgcolor=\"#FFFFEC\">\r\n"
        "<CENTER><H1>{文章标题}</H1></CENTER>\r\n{文章内容}\r\n</body>\r\n</html>"_gbk;
    // The page is built on a copy, so the static template keeps its placeholders for the next
    // call.
    std::string page = kTemplate;
    fillPlaceholder(page, "{文章标题}"_gbk, std::string(title));
    fillPlaceholder(page, "{文章内容}"_gbk, std::string(body));
    return page;
}

}  // namespace lumivo
