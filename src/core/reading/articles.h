#pragma once
// The article library of the two reading menus: the titles of a category, the body of an article and
// the page that shows it. Every text is GBK.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumivo {

class ReferenceStore;

enum class ArticleTable { Parenting, Fortune };  // ND_育儿百科, ND_算命风水

// The table a menu names by its word (育儿百科 or 算命风水); none for any other word, so that no
// other text ever becomes part of a statement.
std::optional<ArticleTable> articleTableOfWord(std::string_view word);

// The titles of a category in data-file order. A category without articles gives one empty title:
// the list always has a row to select.
std::vector<std::string> articleTitles(ReferenceStore& store, ArticleTable table, std::string_view category);

// The body of the first article with this title in data-file order; "" when there is none.
std::string articleBody(ReferenceStore& store, ArticleTable table, std::string_view title);

// The page of one article. Title and body are data texts and go in unchanged: the body is the
// library's own markup.
std::string articlePage(std::string_view title, std::string_view body);

}  // namespace lumivo
