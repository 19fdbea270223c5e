/*
 * Reads poets and poems from the store and shapes poem text for display. It gives the poet list in
 * OrderId order, and a poet's poems with their other titles from ND_诗题. It finds a poem by its
 * main title or else by another title. It also builds an HTML page with a break after each full
 * stop, and the character boxes used to pick name characters.
 */
#include "poetry/poetry.h"

#include <map>

#include "refdata/reference_store.h"
#include "refdata/schema.h"
#include "text/characters.h"
#include "text/gbk_literal.h"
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
        poems.push_back({st.integer(poem::kId), st.text(poem::kTitle), {}});
    });
    // Id to index, so each title row finds its poem; the titles keep the t.Id order of the query.
    std::map<int32_t, size_t> byId;
    for (size_t i = 0; i < poems.size(); ++i) byId.emplace(poems[i].id, i);
    store.forEachRow(
        "select t.篇Id, t.标题 from ND_诗题 t join ND_全唐诗 p on p.Id = t.篇Id where p.作者=? "
        "order by t.Id"_gbk,
        key, [&](const Statement& st) {
            auto it = byId.find(st.integer(0));
            // Title rows whose 篇Id is not among the loaded poems are skipped.
            if (it != byId.end()) poems[it->second].otherTitles.push_back(st.text(1));
        });
    return poems;
}

Poem findPoem(ReferenceStore& store, std::string_view poet, std::string_view title) {
    const SqlValue key[] = {std::string(poet), std::string(title)};
    const Statement st = store.select("select * from ND_全唐诗 where 作者=? and 标题=?"_gbk, key);
    // The main title is tried first; the other-titles query runs only when it fails, and the
    // lowest p.Id wins.
    if (st.hasRow()) return Poem{st.text(poem::kContent), st.text(poem::kInitials)};
    const Statement other = store.select(
        "select p.* from ND_全唐诗 p join ND_诗题 t on t.篇Id = p.Id where p.作者=? and t.标题=? order by p.Id"_gbk,
        key);
    return Poem{other.text(poem::kContent), other.text(poem::kInitials)};
}

std::string poemPage(std::string_view poet, std::string_view title, std::string_view content) {
    // Character by character: a byte search for "。" would also match the last byte of one character
    // and the first of the next (稀 and "，" hold the bytes of "。" between them).
    std::string text;
    // Escaping comes before splitting, so the text being split is the escaped text.
    for (const std::string& c : splitCharacters(escapeHtml(content)))
        text += c == "。"_gbk ? "。<br>"_gbk : c;
    // The poet and title are escaped too, since both go into the page twice.
    const std::string heading = escapeHtml(poet) + ":" + escapeHtml(title);
    return "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\"><title>" +
           heading + "</title></head><body><b>" + heading + "</b><br><br>" + text + "</body></html>";
}

std::vector<PoemCharBox> poemCharBoxes(std::string_view content, std::string_view nameChars) {
    std::vector<PoemCharBox> boxes;
    for (std::string& c : splitCharacters(content)) {
        // Commas and full stops get no box; other marks do.
        if (c == "，"_gbk || c == "。"_gbk) continue;
        // A box is checked when its character's bytes occur anywhere in nameChars.
        bool checked = std::string_view(nameChars).find(c) != std::string_view::npos;
        boxes.push_back({std::move(c), checked});
    }
    return boxes;
}

}  // namespace lumivo
