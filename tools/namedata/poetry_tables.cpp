#include "poetry_tables.h"

#include <algorithm>
#include <map>
#include <set>

#include "build_report.h"
#include "chinese_converter.h"
#include "data_file_writer.h"
#include "file_input.h"
#include "gbk_fallback.h"
#include "generation/builtin_lists.h"
#include "json_document.h"
#include "text/characters.h"
#include "text/gbk.h"
#include "utf8.h"

namespace lumivo::namedata {
namespace {

const std::string kPoems = "ND_全唐诗";
const std::string kPoets = "ND_Poet";

struct Poem {
    std::string title, author, content;  // UTF-8, simplified
};

// The characters of the built-in given-name sets (UTF-8), which a poem's 首字母 lists.
std::set<std::string> givenNameCharacters() {
    std::set<std::string> out;
    for (BuiltinList list : {BuiltinList::MaleGivenChars, BuiltinList::FemaleGivenChars})
        for (const std::string& c : splitCharacters(builtinList(list))) out.insert(gbkToUtf8(c));
    return out;
}

// A poem record: a string title, and its lines as an array of strings under `linesKey`.
std::optional<Poem> poemOf(const Json& item, const char* linesKey, const std::string& author) {
    const std::string* title = stringMember(item, "title");
    auto lines = item.find(linesKey);
    if (title == nullptr || lines == item.end() || !lines->is_array()) return std::nullopt;
    Poem p;
    // Runs of spaces inside a title ("补乐歌十首  一") become one.
    for (char c : trimmed(*title))
        if (c != ' ' || p.title.empty() || p.title.back() != ' ') p.title += c;
    for (const Json& line : *lines) {
        if (!line.is_string()) return std::nullopt;
        p.content += trimmed(line.get_ref<const std::string&>());
    }
    if (author.empty()) {
        const std::string* a = stringMember(item, "author");
        if (a == nullptr) return std::nullopt;
        p.author = std::string(trimmed(*a));
    } else {
        p.author = author;
    }
    if (p.title.empty() || p.author.empty() || p.content.empty()) return std::nullopt;
    return p;
}

// Converts the poems of one file to simplified characters in one call: every field on a line of
// its own, so that nothing joins across fields.
size_t toSimplified(std::vector<Poem>& poems, const ChineseConverter& t2s) {
    std::string text;
    for (Poem& p : poems) {
        for (std::string* field : {&p.title, &p.author, &p.content}) {
            std::replace(field->begin(), field->end(), '\n', ' ');
            text += *field + "\n";
        }
    }
    std::string converted = t2s.convert(text);
    std::vector<std::string_view> lines = splitAt(converted, '\n');
    bool aligned = lines.size() == poems.size() * 3 + 1;
    size_t k = 0, kept = 0;
    for (Poem& p : poems) {
        for (std::string* field : {&p.title, &p.author, &p.content}) {
            std::string simplified = aligned ? std::string(lines[k++]) : t2s.convert(*field);
            kept += keepOriginalWhereGbkLacks(*field, simplified);
            *field = std::move(simplified);
        }
    }
    return kept;
}

// Reads a JSON array file of poems; records that are not poems are counted as malformed.
std::vector<Poem> readPoems(const std::filesystem::path& file, const char* linesKey,
                            const std::string& author, const ChineseConverter& t2s, BuildReport& report,
                            size_t& keptTraditional) {
    std::vector<Poem> poems;
    std::optional<std::string> text = readFile(file);
    std::string error;
    std::optional<Json> doc = text ? parseJson(*text, error) : std::nullopt;
    if (!doc || !doc->is_array()) {
        report.skipped(kPoems, "unreadable file " + file.filename().string());
        return poems;
    }
    for (const Json& item : *doc) {
        std::optional<Poem> p = item.is_object() ? poemOf(item, linesKey, author) : std::nullopt;
        if (p)
            poems.push_back(std::move(*p));
        else
            report.skipped(kPoems, "malformed poem records");
    }
    keptTraditional += toSimplified(poems, t2s);
    return poems;
}

// poet.tang.0.json, poet.tang.1000.json, …, in the order of their numbers.
std::vector<std::filesystem::path> tangFiles(const std::filesystem::path& folder) {
    std::vector<std::pair<long, std::filesystem::path>> numbered;
    for (const auto& file : filesIn(folder, ".json")) {
        std::string name = file.filename().string();
        if (name.rfind("poet.tang.", 0) != 0) continue;
        std::string number = name.substr(10, name.size() - 10 - 5);
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) continue;
        numbered.emplace_back(std::stol(number), file);
    }
    std::sort(numbered.begin(), numbered.end());
    std::vector<std::filesystem::path> files;
    for (auto& [n, f] : numbered) files.push_back(f);
    return files;
}

}  // namespace

void writePoetryTables(const PoetrySources& src, DataFileWriter& writer, BuildReport& report) {
    const std::set<std::string> nameChars = givenNameCharacters();
    std::map<std::string, size_t> counts;  // poems written per poet
    std::vector<std::string> poetOrder;    // poets in order of their first poem
    int64_t id = 0;
    size_t tangPoems = 0, keptTraditional = 0;

    auto write = [&](const Poem& p) {
        std::string picked;  // 首字母: the poem's distinct characters of the given-name sets
        std::set<std::string> seen;
        for (const std::string& c : utf8Characters(p.content))
            if (nameChars.count(c) != 0 && seen.insert(c).second) picked += c;
        int64_t gbkLength = static_cast<int64_t>(utf8ToGbk(p.content).size());
        if (!writer.insert(kPoems, {id + 1, p.title, p.author, p.content, picked, gbkLength}, report, "poem"))
            return false;
        ++id;
        if (counts[p.author]++ == 0) poetOrder.push_back(p.author);
        return true;
    };

    // 诗经 and 楚辞 first, each under its own name as the poet.
    for (const Poem& p : readPoems(src.poetryDist / "shijing" / "shijing.json", "content", "诗经",
                                   src.toSimplified, report, keptTraditional))
        write(p);
    for (const Poem& p : readPoems(src.poetryDist / "chuci" / "chuci.json", "content", "楚辞",
                                   src.toSimplified, report, keptTraditional))
        write(p);
    size_t classics = static_cast<size_t>(id);

    std::vector<std::filesystem::path> files = tangFiles(src.poetryDist / "quantangshi");
    for (const auto& file : files)
        for (const Poem& p : readPoems(file, "paragraphs", "", src.toSimplified, report, keptTraditional))
            if (write(p)) tangPoems++;

    // Poets: 诗经 and 楚辞 on top, then by descending poem count (ties in order of appearance).
    std::vector<std::string> poets = poetOrder;
    auto rank = [](const std::string& poet) { return poet == "诗经" ? 0 : poet == "楚辞" ? 1 : 2; };
    std::stable_sort(poets.begin(), poets.end(), [&](const std::string& a, const std::string& b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        return counts[a] > counts[b];
    });
    int64_t order = 0;
    for (const std::string& poet : poets) {
        if (writer.insert(kPoets, {order + 1, poet, std::to_string(counts[poet]), order + 1}, report, "poet"))
            ++order;
    }
    report.note(kPoems, std::to_string(tangPoems) + " Tang poems from " + std::to_string(files.size()) +
                            " files, after " + std::to_string(classics) + " poems of 诗经 and 楚辞");
    report.note(kPoems, std::to_string(keptTraditional) +
                            " characters keep their traditional form: GBK lacks their simplified form");
    report.note(kPoets, "诗经 and 楚辞 first, then the Tang poets by poem count");
}

}  // namespace lumivo::namedata
