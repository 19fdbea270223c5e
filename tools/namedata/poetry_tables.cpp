#include "poetry_tables.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>

#include "build_report.h"
#include "chinese_converter.h"
#include "data_file_writer.h"
#include "file_input.h"
#include "gbk_fallback.h"
#include "generation/builtin_lists.h"
#include "interjection_forms.h"
#include "json_document.h"
#include "mengxue.h"
#include "poem_corrections.h"
#include "poem_marks.h"
#include "poem_record.h"
#include "poem_titles.h"
#include "school_canon.h"
#include "text/characters.h"
#include "text/gbk.h"
#include "tsv.h"
#include "utf8.h"
#include "variant_forms.h"

namespace lumivo::namedata {
namespace {

const std::string kPoems = "ND_全唐诗";
const std::string kPoets = "ND_Poet";
const std::string kAnonymous = "佚名";
const std::string kCollections = "ND_诗集";

const std::string kOtherTitles = "ND_诗题";
const std::string kBookPoems = "ND_诗集篇";
const std::string kAvoidedWords = "ND_诗句忌词";

using Poem = PoemRecord;

struct Counts {
    MarkCounts marks;
    VariantCounts variants;
    size_t keptTraditional = 0, interjections = 0, emptyAfterCleaning = 0;
    size_t linesEnded = 0;  // source lines that ran into the next one
};

// The characters of the built-in given-name sets (UTF-8), which a poem's 首字母 lists. Only those
// GB2312 holds: the picker ticks them for the parents, and a rare character (芃, 璟) ticked there ends
// up in names that many input methods and forms cannot take.
std::set<std::string> givenNameCharacters() {
    std::set<std::string> out;
    for (BuiltinList list : {BuiltinList::MaleGivenChars, BuiltinList::FemaleGivenChars})
        for (const std::string& c : splitCharacters(builtinList(list))) {
            std::string u = gbkToUtf8(c);
            if (inGb2312(u)) out.insert(u);
        }
    return out;
}

std::string collapsedSpaces(std::string_view text) {
    std::string out;
    // Runs of spaces inside a title ("补乐歌十首  一") become one.
    for (char c : trimmed(text))
        if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    return out;
}

bool isHan(const std::string& c) {
    char32_t cp = soleCodePoint(c);
    return (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || cp >= 0x20000;
}

// A poem record: its lines as an array of strings under `linesKey`, its title under `titleKey`.
std::optional<Poem> poemOf(const Json& item, const char* titleKey, const char* linesKey,
                           const std::string& author, Counts& counts) {
    const std::string* title = stringMember(item, titleKey);
    auto lines = item.find(linesKey);
    if (title == nullptr || lines == item.end() || !lines->is_array()) return std::nullopt;
    Poem p;
    p.title = collapsedSpaces(*title);
    std::string text;
    for (const Json& line : *lines) {
        if (!line.is_string()) return std::nullopt;
        text += trimmed(line.get_ref<const std::string&>());
        // A line of the source that ends without a mark (楚辞's 九歌 print each line so) would run
        // into the next one: it ends with a full stop, or a colon after 曰. Two words or fewer since
        // the last mark are rather a line broken in the middle ("既备" / "乃奏").
        std::vector<std::string> chars = utf8Characters(text);
        size_t run = 0;
        while (run < chars.size() && isHan(chars[chars.size() - 1 - run])) ++run;
        if (run > 0 && (run >= 3 || chars.back() == "曰")) {
            text += chars.back() == "曰" ? "：" : "。";
            counts.linesEnded++;
        }
    }
    p.content = removeEditorialMarks(text, counts.marks);
    if (author.empty()) {
        const std::string* a = stringMember(item, "author");
        if (a == nullptr) return std::nullopt;
        p.author = std::string(trimmed(*a));
    } else {
        p.author = author;
    }
    if (p.title.empty() || p.author.empty()) return std::nullopt;
    return p;
}

// Converts the poems of one file to simplified characters in one call: every field on a line of
// its own, so that nothing joins across fields.
void toSimplified(std::vector<Poem>& poems, const ChineseConverter& t2s, Counts& counts) {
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
    size_t k = 0;
    for (Poem& p : poems) {
        for (std::string* field : {&p.title, &p.author, &p.content}) {
            std::string simplified = aligned ? std::string(lines[k++]) : t2s.convert(*field);
            counts.interjections += keepInterjectionAndNote(*field, simplified);
            counts.keptTraditional += keepOriginalWhereGbkLacks(*field, simplified);
            *field = std::move(simplified);
        }
        if (p.ode) counts.interjections += restoreOdeInterjections(p.content);
    }
}

// Reads a JSON array file of poems; records that are not poems are counted as malformed. `make`
// turns a record into a poem.
template <typename Make>
std::vector<Poem> readPoems(const std::filesystem::path& file, const ChineseConverter& t2s,
                            BuildReport& report, Counts& counts, Make&& make) {
    std::vector<Poem> poems;
    std::optional<std::string> text = readFile(file);
    std::string error;
    std::optional<Json> doc = text ? parseJson(*text, error) : std::nullopt;
    if (!doc || !doc->is_array()) {
        report.skipped(kPoems, "unreadable file " + file.filename().string());
        return poems;
    }
    for (const Json& item : *doc) {
        std::optional<Poem> p = item.is_object() ? make(item) : std::nullopt;
        if (p)
            poems.push_back(std::move(*p));
        else
            report.skipped(kPoems, "malformed poem records");
    }
    toSimplified(poems, t2s, counts);
    return poems;
}

// prefix0.json, prefix1000.json, …, in the order of their numbers; other files of the prefix
// (additions such as ci.song.2019y.json) after them by name.
std::vector<std::filesystem::path> numberedFiles(const std::filesystem::path& folder,
                                                 const std::string& prefix) {
    std::vector<std::pair<std::pair<long, std::string>, std::filesystem::path>> numbered;
    for (const auto& file : filesIn(folder, ".json")) {
        std::string name = file.filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        std::string number = name.substr(prefix.size(), name.size() - prefix.size() - 5);
        bool digits = !number.empty() && number.find_first_not_of("0123456789") == std::string::npos;
        numbered.push_back({{digits ? std::stol(number) : LONG_MAX, name}, file});
    }
    std::sort(numbered.begin(), numbered.end());
    std::vector<std::filesystem::path> files;
    files.reserve(numbered.size());
    for (auto& [key, f] : numbered) files.push_back(f);
    return files;
}

bool isAnonymous(const std::string& author) {
    return author == "不详" || author == "无名氏" || author == "佚名";
}

// The poems' texts from the team's table, found by poet and title.
bool applyFamousPoems(const std::filesystem::path& file, std::vector<Poem>& poems, BuildReport& report,
                      std::string& error) {
    TsvFile tsv = readTsv(file, {"作者", "标题", "内容"});
    if (!tsv.found) {
        report.note(kPoems, "no famous-poem table at " + file.string());
        return true;
    }
    if (!tsv.headerMatches || tsv.malformed > 0) {
        error =
            file.string() + ": the header must read 作者<TAB>标题<TAB>内容 and every line hold three fields";
        return false;
    }
    std::map<std::pair<std::string, std::string>, size_t> index;
    for (size_t i = 0; i < poems.size(); ++i)
        index.emplace(std::make_pair(poems[i].author, poems[i].title), i);
    // A row may name a poem by the collection's title after the poem took its school title.
    for (size_t i = 0; i < poems.size(); ++i)
        for (const std::string& alias : poems[i].aliases)
            index.emplace(std::make_pair(poems[i].author, alias), i);
    size_t changed = 0;
    std::set<size_t> used;
    for (size_t r = 0; r < tsv.rows.size(); ++r) {
        const auto& row = tsv.rows[r];
        std::string where = file.string() + ":" + std::to_string(tsv.lineNumbers[r]) + ": ";
        auto it = index.find({row[0], row[1]});
        if (it == index.end()) {
            error = where + "no poem of " + row[0] + " titled " + row[1] +
                    " in the collections or the school list";
            return false;
        }
        if (!used.insert(it->second).second) {
            error = where + "a second row for " + row[0] + " " + row[1];
            return false;
        }
        if (row[2].empty() || !gbkCanHold(row[2])) {
            error = where + "the text is empty or holds a character GBK cannot hold";
            return false;
        }
        if (poems[it->second].content != row[2]) ++changed;
        poems[it->second].content = row[2];
    }
    report.note(kPoems, std::to_string(tsv.rows.size()) + " famous poems in the team's wording (" +
                            std::to_string(changed) + " differ from the collections)");
    return true;
}

bool holdsCharacterOutsideGb2312(const std::string& text) {
    for (const std::string& c : utf8Characters(text))
        if (c.size() > 1 && !inGb2312(c)) return true;
    return false;
}

// The team's words and lines of a poem that no name should come from (恶义: the sentence that holds
// one is passed over), the proper names of the texts (专名: their characters make no name) and their
// words that are things, not names (非名: 雁行, a formation of geese; likewise) and the poems whose
// sense rules them out as a child's source (恶篇: 楚辞《招魂》), into ND_诗句忌词. False,
// with the file and line, for a row that is not such a word.
bool writeAvoidedWords(const std::filesystem::path& file, DataFileWriter& writer, BuildReport& report,
                       std::string& error) {
    TsvFile tsv = readTsv(file, {"词句", "类别", "理由"});
    if (!tsv.found) {
        report.note(kAvoidedWords, "no table of words to avoid at " + file.string());
        return true;
    }
    if (!tsv.headerMatches || tsv.malformed > 0) {
        error =
            file.string() + ": the header must read 词句<TAB>类别<TAB>理由 and every line hold three fields";
        return false;
    }
    std::set<std::string> seen;
    std::map<std::string, size_t> kinds;
    for (size_t r = 0; r < tsv.rows.size(); ++r) {
        const auto& row = tsv.rows[r];
        const std::string where = file.string() + ":" + std::to_string(tsv.lineNumbers[r]) + ": ";
        static const std::set<std::string> kKinds = {"恶义", "专名",     "非名",    "恶篇",
                                                     "古词", "女名古词", "男名古词"};
        if (!kKinds.contains(row[1])) {
            error = where + "the kind must be 恶义, 专名, 非名, 恶篇, 古词, 女名古词 or 男名古词";
            return false;
        }
        // A word of the classics that makes a name (古词, or one for girls or boys only) is a name's two
        // characters.
        if (row[1].ends_with("古词") && utf8Characters(row[0]).size() != 2) {
            error = where + "a word of the classics is a name of two characters";
            return false;
        }
        if (row[1] == "恶篇") {
            // A whole poem: 诗经《曹风·蜉蝣》, its poet and title as the poems' table holds them.
            const size_t open = row[0].find("《");
            if (open == std::string::npos || open == 0 || !row[0].ends_with("》") ||
                row[0].size() <= open + std::string("《》").size() || !gbkCanHold(row[0])) {
                error = where + "a poem must read poet《title》";
                return false;
            }
        } else {
            const std::vector<std::string> chars = utf8Characters(row[0]);
            if (chars.empty() || chars.size() > 8 || !std::all_of(chars.begin(), chars.end(), isHan) ||
                !gbkCanHold(row[0])) {
                error = where + "the word must be one to eight Chinese characters GBK holds";
                return false;
            }
        }
        if (trimmed(row[2]).empty()) {
            error = where + "a row needs its reason";
            return false;
        }
        if (!seen.insert(row[0]).second) {
            error = where + "a second row for " + row[0];
            return false;
        }
        writer.insert(kAvoidedWords, {static_cast<int64_t>(seen.size()), row[0], row[1]}, report, "word");
        kinds[row[1].ends_with("古词") ? "古词" : row[1]]++;
    }
    report.note(kAvoidedWords, std::to_string(kinds["恶义"]) + " words of bad sense and " +
                                   std::to_string(kinds["专名"]) + " proper names and " +
                                   std::to_string(kinds["非名"]) + " words that are no names and " +
                                   std::to_string(kinds["恶篇"]) + " poems, no name is taken from; " +
                                   std::to_string(kinds["古词"]) + " words of the classics that make a name");
    return true;
}

// The 宋诗 of the poets the team's table names (a quarter of a million poems in all would make the
// data file and every search that reads them several times larger); none without the table. False, with the
// file and line, for a row without its reason, a poet named twice or a poet of whom the collection holds no
// poem.
bool keepSongPoets(const std::filesystem::path& file, std::vector<Poem>& poems, BuildReport& report,
                   std::string& error) {
    TsvFile tsv = readTsv(file, {"诗人", "理由"});
    if (!tsv.found) {
        report.note(kBookPoems, "no table of Song poets at " + file.string() + ": no 宋诗 read");
        poems.clear();
        return true;
    }
    if (!tsv.headerMatches || tsv.malformed > 0) {
        error = file.string() + ": the header must read 诗人<TAB>理由 and every line hold two fields";
        return false;
    }
    std::map<std::string, size_t> rowOf;  // poet -> row
    for (size_t r = 0; r < tsv.rows.size(); ++r) {
        const auto& row = tsv.rows[r];
        const std::string where = file.string() + ":" + std::to_string(tsv.lineNumbers[r]) + ": ";
        if (trimmed(row[1]).empty()) {
            error = where + "a row needs its reason";
            return false;
        }
        if (!rowOf.emplace(row[0], r).second) {
            error = where + "a second row for " + row[0];
            return false;
        }
    }
    std::vector<size_t> count(tsv.rows.size(), 0);
    std::vector<Poem> kept;
    for (Poem& p : poems)
        if (auto it = rowOf.find(p.author); it != rowOf.end()) {
            ++count[it->second];
            kept.push_back(std::move(p));
        }
    for (size_t r = 0; r < tsv.rows.size(); ++r)
        if (count[r] == 0) {
            error = file.string() + ":" + std::to_string(tsv.lineNumbers[r]) + ": no poem of " +
                    tsv.rows[r][0] + " among the 宋诗 (the poet is named as the collection names him)";
            return false;
        }
    report.note(kBookPoems, std::to_string(kept.size()) + " of " + std::to_string(poems.size()) +
                                " 宋诗, those of the " + std::to_string(rowOf.size()) + " poets of " +
                                file.filename().string());
    poems = std::move(kept);
    return true;
}

// The books and selections read only for the search of names with a source, each under its name
// as ND_诗集 gives it: 论语 and 孟子 by chapter, the two primers, and the 宋诗 of the team's poets.
using NameBook = std::pair<std::string, std::vector<Poem>>;

std::optional<std::vector<NameBook>> readNameBooks(const PoetrySources& src,
                                                   const std::vector<MengxuePoem>& primers,
                                                   BuildReport& report, Counts& counts, std::string& error) {
    std::vector<NameBook> books;
    for (const auto& [name, file] : {std::pair<std::string, std::string>{"论语", "lunyu/lunyu.json"},
                                     std::pair<std::string, std::string>{"孟子", "sishuwujing/mengzi.json"}})
        books.push_back({name, readPoems(src.poetryDist / file, src.toSimplified, report, counts,
                                         [&, n = name](const Json& item) {
                                             return poemOf(item, "chapter", "paragraphs", n, counts);
                                         })});
    for (const std::string book : {"唐诗三百首", "千家诗"}) {
        std::vector<Poem> poems;
        for (const MengxuePoem& m : primers) {
            if (m.book != book) continue;
            Poem p;
            p.title = m.title;
            p.author = m.author;
            for (const std::string& line : m.paragraphs) p.content += line;
            poems.push_back(std::move(p));
        }
        books.push_back({book, std::move(poems)});
    }
    std::vector<Poem> song;
    for (const auto& file : numberedFiles(src.poetryDist / "quantangshi", "poet.song."))
        for (Poem& p : readPoems(file, src.toSimplified, report, counts, [&](const Json& item) {
                 return poemOf(item, "title", "paragraphs", "", counts);
             }))
            song.push_back(std::move(p));
    books.push_back({"宋诗", std::move(song)});
    for (auto& [name, poems] : books) {
        std::vector<Poem> kept;
        for (Poem& p : poems) {
            p.title = cleanTitle(p.title);
            p.author = cleanPoetName(p.author);
            for (std::string* field : {&p.title, &p.author, &p.content})
                *field = src.variants.apply(*field, counts.variants);
            if (isAnonymous(p.author)) p.author = kAnonymous;
            if (!p.content.empty()) kept.push_back(std::move(p));
        }
        poems = std::move(kept);
    }
    if (!keepSongPoets(src.teamPoems / "song-poets.tsv", books.back().second, report, error))
        return std::nullopt;
    return books;
}

}  // namespace

bool writePoetryTables(const PoetrySources& src, DataFileWriter& writer, BuildReport& report,
                       std::string& error) {
    const std::set<std::string> nameChars = givenNameCharacters();
    const ChineseConverter& t2s = src.toSimplified;
    Counts counts;
    std::vector<Poem> poems;
    auto take = [&](std::vector<Poem>&& from) {
        for (Poem& p : from) poems.push_back(std::move(p));
    };

    // 诗经 and 楚辞 first, each under its own name as the poet; an ode's title carries its section
    // (周南·关雎, 小雅·鹿鸣), as the odes are cited.
    take(readPoems(src.poetryDist / "shijing" / "shijing.json", t2s, report, counts, [&](const Json& item) {
        std::optional<Poem> p = poemOf(item, "title", "content", "诗经", counts);
        const std::string* chapter = stringMember(item, "chapter");
        const std::string* section = stringMember(item, "section");
        if (!p || chapter == nullptr || section == nullptr) return std::optional<Poem>();
        p->title = (*chapter == "国风" ? *section : *chapter) + "·" + p->title;
        p->collection = Collection::Classics;
        p->ode = *chapter != "国风";
        return p;
    }));
    // A piece of a group (九歌, 九章, 七谏 ...) is cited with its group, 九歌·湘君, and found by its own
    // title as well.
    take(readPoems(src.poetryDist / "chuci" / "chuci.json", t2s, report, counts, [&](const Json& item) {
        std::optional<Poem> p = poemOf(item, "title", "content", "楚辞", counts);
        const std::string* section = stringMember(item, "section");
        if (!p) return p;
        p->collection = Collection::Classics;
        if (section != nullptr && !trimmed(*section).empty() && *section != p->title) {
            p->aliases.push_back(p->title);
            p->title = std::string(trimmed(*section)) + "·" + p->title;
        }
        return p;
    }));
    std::vector<std::filesystem::path> tangFiles =
        numberedFiles(src.poetryDist / "quantangshi", "poet.tang.");
    for (const auto& file : tangFiles)
        take(readPoems(file, t2s, report, counts,
                       [&](const Json& item) { return poemOf(item, "title", "paragraphs", "", counts); }));
    std::vector<std::filesystem::path> songFiles = numberedFiles(src.poetryDist / "songci", "ci.song.");
    for (const auto& file : songFiles)
        take(readPoems(file, t2s, report, counts, [&](const Json& item) {
            std::optional<Poem> p = poemOf(item, "rhythmic", "paragraphs", "", counts);
            if (p) p->collection = Collection::Song;
            return p;
        }));

    // Variant forms to their standard forms, one anonymous poet, no poem without words.
    std::vector<Poem> kept;
    for (Poem& p : poems) {
        p.title = p.collection == Collection::Song ? songTitle(cleanTitle(p.title), p.content)
                                                   : cleanTitle(p.title);
        p.author = cleanPoetName(p.author);
        for (std::string* field : {&p.title, &p.author, &p.content})
            *field = src.variants.apply(*field, counts.variants);
        if (isAnonymous(p.author)) p.author = kAnonymous;
        if (p.content.empty()) {
            counts.emptyAfterCleaning++;
            continue;
        }
        kept.push_back(std::move(p));
    }
    poems = std::move(kept);

    size_t poetsCorrected = 0, titlesCorrected = 0;
    if (!applyPoemCorrections(src.teamPoems / "corrections.tsv", poems, poetsCorrected, titlesCorrected,
                              error))
        return false;
    size_t primerSkipped = 0;
    std::string primerError;
    const std::vector<MengxuePoem> primers =
        readMengxuePoems({src.poetryDist / "mengxue", t2s, src.variants}, primerSkipped, primerError);
    if (!primerError.empty()) report.skipped(kPoems, "the primers 唐诗三百首 and 千家诗: " + primerError);
    SchoolCanonCounts canon;
    if (!applySchoolCanon(src.teamPoems / "school-canon.tsv", primers, poems, canon, error)) return false;

    std::vector<std::string> authors, titles;
    std::vector<bool> keep;
    for (const Poem& p : poems)
        authors.push_back(p.author), titles.push_back(p.title), keep.push_back(p.taught);
    size_t renamed = distinguishRepeatedTitles(authors, titles, keep);
    for (size_t i = 0; i < poems.size(); ++i) poems[i].title = titles[i];

    if (!applyFamousPoems(src.teamPoems / "famous.tsv", poems, report, error)) return false;
    for (const Poem& p : poems) {
        if (p.taught && p.content.empty()) {
            error = (src.teamPoems / "school-canon.tsv").string() + ": " + p.author + " " + p.title +
                    " is in no collection, no primer and not in famous.tsv";
            return false;
        }
    }

    std::map<std::string, size_t> counted;             // poems written per poet
    std::map<std::string, Collection> poetCollection;  // where a poet's first poem comes from
    std::vector<std::string> poetOrder;                // poets in order of their first poem
    std::map<Collection, size_t> written;
    // The Ids each collection's poems took, by name (诗经 and 楚辞 apart), in order of appearance.
    std::vector<std::pair<std::string, std::pair<int64_t, int64_t>>> collectionIds;
    size_t outsideGb2312 = 0;
    int64_t id = 0, otherTitles = 0;
    for (const Poem& p : poems) {
        std::string picked;  // 首字母: the poem's distinct characters of the given-name sets
        std::set<std::string> seen;
        for (const std::string& c : utf8Characters(p.content))
            if (nameChars.count(c) != 0 && seen.insert(c).second) picked += c;
        int64_t gbkLength = static_cast<int64_t>(utf8ToGbk(p.content).size());
        if (!writer.insert(kPoems, {id + 1, p.title, p.author, p.content, picked, gbkLength}, report, "poem"))
            continue;
        ++id;
        written[p.collection]++;
        for (const std::string& alias : p.aliases)
            if (writer.insert(kOtherTitles, {otherTitles + 1, id, alias}, report, "other title"))
                ++otherTitles;
        if (p.collection == Collection::School) {
            if (counted[p.author]++ == 0) {
                poetOrder.push_back(p.author);
                poetCollection[p.author] = p.collection;
            }
            continue;
        }
        const std::string name = p.collection == Collection::Classics ? p.author
                                 : p.collection == Collection::Tang   ? "唐诗"
                                                                      : "宋词";
        if (collectionIds.empty() || collectionIds.back().first != name)
            collectionIds.push_back({name, {id, id}});
        else
            collectionIds.back().second.second = id;
        if (holdsCharacterOutsideGb2312(p.content)) ++outsideGb2312;
        if (counted[p.author]++ == 0) {
            poetOrder.push_back(p.author);
            poetCollection[p.author] = p.collection;
        }
    }

    // Poets: 诗经 and 楚辞 on top, then the Tang poets and then the poets of the 宋词, each by
    // descending poem count (ties in order of appearance).
    std::vector<std::string> poets = poetOrder;
    auto rank = [&](const std::string& poet) {
        if (poet == "诗经" || poet == "楚辞") return poet == "诗经" ? 0 : 1;
        const Collection c = poetCollection[poet];
        return c == Collection::School ? 4 : c == Collection::Song ? 3 : 2;
    };
    std::stable_sort(poets.begin(), poets.end(), [&](const std::string& a, const std::string& b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        return counted[a] > counted[b];
    });
    int64_t order = 0;
    for (const std::string& poet : poets) {
        if (writer.insert(kPoets, {order + 1, poet, std::to_string(counted[poet]), order + 1}, report,
                          "poet"))
            ++order;
    }

    // A collection must be one run of Ids, or a search by collection would take another's poems.
    std::set<std::string> named;
    for (const auto& [name, ids] : collectionIds) {
        if (!named.insert(name).second) {
            error = "the poems of " + name + " are not one run of Ids";
            return false;
        }
        writer.insert(kCollections, {static_cast<int64_t>(named.size()), name, ids.first, ids.second}, report,
                      "collection");
    }
    // The books read for names only follow every poem, in a table of their own: the browser and the
    // 出处 of a name keep to the poems of ND_全唐诗.
    int64_t bookId = id;
    std::optional<std::vector<NameBook>> books = readNameBooks(src, primers, report, counts, error);
    if (!books) return false;
    for (auto& [name, bookPoems] : *books) {
        const int64_t first = bookId + 1;
        for (const Poem& p : bookPoems)
            if (writer.insert(kBookPoems, {bookId + 1, p.title, p.author, p.content}, report,
                              "poem of " + name))
                ++bookId;
        if (bookId < first) {
            report.skipped(kCollections, "no poem of " + name);
            continue;
        }
        writer.insert(kCollections, {static_cast<int64_t>(named.size()) + 1, name, first, bookId}, report,
                      "collection");
        named.insert(name);
        report.note(kBookPoems, std::to_string(bookId - first + 1) + " poems of " + name);
    }
    report.note(kCollections, std::to_string(named.size()) + " collections, each one run of poem Ids");
    if (!writeAvoidedWords(src.teamPoems / "bad-lines.tsv", writer, report, error)) return false;

    report.note(kPoems, std::to_string(written[Collection::Tang]) + " Tang poems from " +
                            std::to_string(tangFiles.size()) + " files and " +
                            std::to_string(written[Collection::Song]) + " 宋词 from " +
                            std::to_string(songFiles.size()) + " files, after " +
                            std::to_string(written[Collection::Classics]) + " poems of 诗经 and 楚辞");
    report.note(kPoems, "editorial apparatus removed from " + std::to_string(counts.marks.records) +
                            " poems: " + std::to_string(counts.marks.notes) + " notes, " +
                            std::to_string(counts.marks.lostCharacters) + " marks of lost characters, " +
                            std::to_string(counts.marks.marks) + " other marks and spaces");
    report.note(kPoems, std::to_string(counts.variants.mapped) +
                            " characters mapped to their standard form; " +
                            std::to_string(counts.variants.left) + " (" +
                            std::to_string(counts.variants.leftCharacters.size()) +
                            " distinct) left: GB2312 has no single standard form for them");
    std::vector<std::pair<size_t, std::string>> frequent;
    for (const auto& [c, n] : counts.variants.leftCharacters) frequent.push_back({n, c});
    std::sort(frequent.rbegin(), frequent.rend());
    std::string most;
    for (size_t i = 0; i < frequent.size() && i < 40; ++i) most += frequent[i].second;
    report.note(kPoems, "most frequent of them: " + most);
    // The most frequent mappings, so that a wrong link (坰 to 冂) shows in the summary.
    std::vector<std::pair<size_t, std::string>> mappings;
    for (const auto& [pair, n] : counts.variants.mappedCharacters)
        mappings.push_back({n, pair.first + "→" + pair.second});
    std::sort(mappings.rbegin(), mappings.rend());
    std::string mapped;
    for (size_t i = 0; i < mappings.size() && i < 40; ++i) mapped += (i > 0 ? " " : "") + mappings[i].second;
    report.note(kPoems, "most frequent mappings: " + mapped);
    size_t permille = id > 0 ? outsideGb2312 * 1000 / static_cast<size_t>(id) : 0;
    report.note(kPoems, std::to_string(outsideGb2312) + " of " + std::to_string(id) +
                            " poems hold a character outside GB2312 (" + std::to_string(permille / 10) + "." +
                            std::to_string(permille % 10) + "%)");
    report.note(kPoems, std::to_string(counts.interjections) + " times 於 (interjection) or 徵 (note) kept");
    report.note(kPoems, std::to_string(counts.keptTraditional) +
                            " characters keep their traditional form: GBK lacks their simplified form");
    report.note(kPoems, std::to_string(written[Collection::School]) +
                            " poems taught at school that no collection holds, after the 宋词");
    report.note(kPoems, std::to_string(counts.linesEnded) +
                            " source lines ended with a stop: they ran into the next");
    report.note(kPoems, std::to_string(poetsCorrected) + " poems with their poet and " +
                            std::to_string(titlesCorrected) + " with their title corrected by the team");
    report.note(kPoems, std::to_string(primers.size()) + " poems of 唐诗三百首 and 千家诗 read (" +
                            std::to_string(primerSkipped) + " left out)");
    report.note(kPoems, std::to_string(canon.rows) +
                            " poems taught at school: " + std::to_string(canon.renamed) +
                            " under their school title, " + std::to_string(canon.added) + " added, " +
                            std::to_string(canon.primerWording) + " in the wording of the primers");
    report.note(kOtherTitles, std::to_string(otherTitles) + " other titles a poem is found by");
    report.note(kPoems, std::to_string(renamed) + " repeated titles of a poet told apart by （其二） …");
    report.skipped(kPoems, "poem empty after its notes and marks are removed", counts.emptyAfterCleaning);
    report.note(kPoets,
                "诗经 and 楚辞 first, then the Tang poets and the poets of the 宋词, each by poem count; " +
                    kAnonymous + " for 不详, 无名氏 and 佚名");
    return true;
}

}  // namespace lumivo::namedata
