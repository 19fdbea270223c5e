#include "poetry/poetry.h"

#include "refdata/reference_store.h"
#include "refdata/schema.h"
#include "text/characters.h"
#include "text/gbk_literal.h"
#include "text/placeholder.h"
#include "text/html_escape.h"

namespace lumivo {
std::vector<std::string> poetList(ReferenceStore& store) {
    std::vector<std::string> poets;
    store.forEachRow("select * from ND_Poet order by OrderId ASC", {},
                     [&](const Statement& st) { poets.push_back(st.text(poet::kName)); });
    return poets;
}

std::vector<PoemTitle> poemsOfPoet(ReferenceStore& store, std::string_view poet) {
    std::vector<PoemTitle> poems;
    const SqlValue key[] = {std::string(poet)};
    store.forEachRow("select * from ND_全唐诗 where 作者=?"_gbk, key, [&](const Statement& st) {
        poems.push_back({st.integer(poem::kId), st.text(poem::kTitle)});
    });
    return poems;
}

Poem findPoem(ReferenceStore& store, std::string_view poet, std::string_view title) {
    const SqlValue key[] = {std::string(poet), std::string(title)};
    const Statement st = store.select("select * from ND_全唐诗 where 作者=? and 标题=?"_gbk, key);
    return Poem{st.text(poem::kContent), st.text(poem::kInitials)};
}

std::string poemPage(std::string_view poet, std::string_view title, std::string_view content) {
    std::string text = escapeHtml(content);
    fillPlaceholder(text, "。"_gbk, "。<br>"_gbk);
    const std::string heading = escapeHtml(poet) + ":" + escapeHtml(title);
    return "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\"><title>" +
           heading + "</title></head><body><b>" + heading + "</b><br><br>" + text + "</body></html>";
}

std::vector<PoemCharBox> poemCharBoxes(std::string_view content, std::string_view nameChars) {
    std::string text(content);
    fillPlaceholder(text, "，"_gbk, "");
    fillPlaceholder(text, "。"_gbk, "");
    std::vector<PoemCharBox> boxes;
    for (std::string& c : splitCharacters(text)) {
        bool checked = std::string_view(nameChars).find(c) != std::string_view::npos;
        boxes.push_back({std::move(c), checked});
    }
    return boxes;
}

}  // namespace lumivo
