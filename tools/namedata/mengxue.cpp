/*
 * Reads the two primer files into MengxuePoem records. readMengxuePoems passes each book to
 * readBook, which checks each JSON record and trims and simplifies its title, author, other titles
 * and lines through one shared Simplifier. It then strips editorial marks and keeps only records
 * whose text GBK can hold. Malformed records only raise the skipped count, but a failure to read
 * or parse either file clears every poem gathered. The same Simplifier object serves every call,
 * so its VariantCounts accumulate across both books.
 */
#include "mengxue.h"

#include "chinese_converter.h"
#include "file_input.h"
#include "gbk_fallback.h"
#include "interjection_forms.h"
#include "json_document.h"
#include "poem_marks.h"
#include "text/gbk.h"
#include "utf8.h"
#include "variant_forms.h"

namespace lumivo::namedata {
namespace {

// The dynasty the 千家诗 puts before a name, "（唐）"; 唐诗三百首 writes the name alone.
std::string withoutDynasty(std::string_view author) {
    author = trimmed(author);
    // rfind at position 0 tests for a leading full-width parenthesis, and "（唐）孟浩然" is cut just
    // past the closing one before being trimmed again; without a closing parenthesis the name is
    // kept whole.
    if (author.rfind("（", 0) == 0) {
        size_t close = author.find("）");
        if (close != std::string_view::npos) author.remove_prefix(close + std::string_view("）").size());
    }
    return std::string(trimmed(author));
}

// The subchapter holds a poem's other names, "草 / 赋得古原草送别", or the poem's place in its set,
// "杂诗三首·其二".
std::vector<std::string> titlesOf(std::string_view subchapter, const std::string& title) {
    std::vector<std::string> out;
    size_t start = 0;
    // The <= lets the last piece, which ends at size(), still be read; start = end + 3 steps past
    // " / ", and after the last piece it lands beyond the end and stops the loop. "草 / 赋得古原草送别"
    // with title 草 gives only 赋得古原草送别.
    while (start <= subchapter.size()) {
        size_t end = subchapter.find(" / ", start);
        if (end == std::string_view::npos) end = subchapter.size();
        std::string name(trimmed(subchapter.substr(start, end - start)));
        if (!name.empty() && name != title) out.push_back(name);
        start = end + 3;
    }
    return out;
}

class Simplifier {
  public:
    explicit Simplifier(const MengxueSources& s) : sources_(s) {}
    // The converter runs first, and the two keep-steps then compare the traditional input with its
    // simplified output; the variant forms are applied last and counted into counts_.
    std::string operator()(const std::string& traditional) {
        std::string simplified = sources_.toSimplified.convert(traditional);
        keepInterjectionAndNote(traditional, simplified);
        keepOriginalWhereGbkLacks(traditional, simplified);
        return sources_.variants.apply(simplified, counts_);
    }

  private:
    const MengxueSources& sources_;
    VariantCounts counts_;
};

void readBook(const std::filesystem::path& file, const std::string& book, Simplifier& simplify,
              std::vector<MengxuePoem>& out, size_t& skipped, std::string& error) {
    std::optional<std::string> text = readFile(file);
    std::string parseError;
    std::optional<Json> doc = text ? parseJson(*text, parseError) : std::nullopt;
    // A file that is missing, not JSON, or without a content member gives the same error, with the
    // parser's message appended when there is one; sections points into doc and is used only while
    // doc lives.
    const Json* sections = doc && doc->is_object() && doc->contains("content") ? &(*doc)["content"] : nullptr;
    if (sections == nullptr || !sections->is_array()) {
        error = file.string() + ": not a readable primer " + parseError;
        return;
    }
    // A section that is not an object or lacks a content array counts once in skipped, however
    // many poems it held.
    for (const Json& section : *sections) {
        auto poems = section.is_object() ? section.find("content") : section.end();
        if (!section.is_object() || poems == section.end() || !poems->is_array()) {
            ++skipped;
            continue;
        }
        for (const Json& item : *poems) {
            const std::string* title = item.is_object() ? stringMember(item, "chapter") : nullptr;
            const std::string* author = item.is_object() ? stringMember(item, "author") : nullptr;
            auto lines = item.is_object() ? item.find("paragraphs") : item.end();
            if (title == nullptr || author == nullptr || lines == item.end() || !lines->is_array()) {
                ++skipped;
                continue;
            }
            MengxuePoem p;
            p.book = book;
            p.title = simplify(std::string(trimmed(*title)));
            p.author = simplify(withoutDynasty(*author));
            // The subchapter is simplified before it is split, and its names are compared with the
            // already simplified title, so a name equal to the title after conversion is dropped.
            if (const std::string* sub = stringMember(item, "subchapter"))
                p.otherTitles = titlesOf(simplify(*sub), p.title);
            // A poem is dropped whole if its title or author is empty after simplifying, if any
            // line is not a string, if no line survives mark removal, or if any of its texts holds
            // a character GBK cannot encode.
            bool sound = !p.title.empty() && !p.author.empty();
            MarkCounts marks;
            for (const Json& line : *lines) {
                if (!line.is_string()) {
                    sound = false;
                    break;
                }
                std::string l = removeEditorialMarks(simplify(line.get_ref<const std::string&>()), marks);
                if (!l.empty()) p.paragraphs.push_back(std::move(l));
            }
            sound = sound && !p.paragraphs.empty() && gbkCanHold(p.title) && gbkCanHold(p.author);
            for (const std::string& t : p.otherTitles) sound = sound && gbkCanHold(t);
            for (const std::string& l : p.paragraphs) sound = sound && gbkCanHold(l);
            if (!sound) {
                ++skipped;
                continue;
            }
            out.push_back(std::move(p));
        }
    }
}

}  // namespace

std::vector<MengxuePoem> readMengxuePoems(const MengxueSources& sources, size_t& skipped,
                                          std::string& error) {
    std::vector<MengxuePoem> poems;
    Simplifier simplify(sources);
    skipped = 0;
    readBook(sources.mengxueFolder / "tangshisanbaishou.json", "唐诗三百首", simplify, poems, skipped, error);
    // The second book is read only when the first succeeded; on any error the poems of both are
    // discarded, while skipped keeps the count reached.
    if (error.empty())
        readBook(sources.mengxueFolder / "qianjiashi.json", "千家诗", simplify, poems, skipped, error);
    if (!error.empty()) poems.clear();
    return poems;
}

}  // namespace lumivo::namedata
