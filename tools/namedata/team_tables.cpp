/*
 * Writes the team's tables: the 81 numbers and the three-talent configurations, each joining a
 * verdict file with a text file, the English names, and the articles cut out of HTML files.
 * Verdicts keep file order and the first line of a repeated key, texts are joined by key, and
 * texts left without a verdict are counted. A missing source leaves its table empty with a note,
 * and lines that do not fit are counted and skipped.
 */
#include "team_tables.h"

#include <cctype>
#include <map>
#include <set>

#include "build_report.h"
#include "data_file_writer.h"
#include "file_input.h"
#include "five_elements.h"
#include "tsv.h"
#include "utf8.h"

namespace lumivo::namedata {
namespace {

// Only these five verdicts are accepted, compared after trimming.
bool isVerdict(std::string_view v) {
    return v == "大吉" || v == "吉" || v == "中" || v == "凶" || v == "大凶";
}

// A verdict table: "key<TAB>verdict" lines, no header, in the order of the file.
std::vector<std::pair<std::string, std::string>> readVerdicts(const std::filesystem::path& file,
                                                              const std::string& table, BuildReport& report,
                                                              bool (*validKey)(std::string_view)) {
    std::vector<std::pair<std::string, std::string>> out;
    std::optional<std::string> text = readFile(file);
    if (!text) {
        report.note(table, "source missing: " + file.string() + " (no rows)");
        return out;
    }
    std::set<std::string> seen;
    forEachLine(*text, [&](std::string_view line) {
        // The "#" test is on the untrimmed line, so an indented "#" line is checked as a record.
        if (trimmed(line).empty() || line.front() == '#') return;
        std::vector<std::string_view> f = splitAt(line, '\t');
        // Exactly one tab is allowed, so even a trailing tab makes a third field and the line
        // malformed.
        if (f.size() != 2 || !validKey(trimmed(f[0])) || !isVerdict(trimmed(f[1]))) {
            report.skipped(table, "malformed lines in " + file.filename().string());
            return;
        }
        std::string key(trimmed(f[0]));
        // For a repeated key the first line is kept.
        if (!seen.insert(key).second) {
            report.skipped(table, "repeated keys in " + file.filename().string());
            return;
        }
        out.emplace_back(key, std::string(trimmed(f[1])));
    });
    return out;
}

bool isNumberKey(std::string_view k) {
    // The two-digit limit keeps stoi from failing or overflowing: "081" fails on length, "0" and
    // "82" on range, and "07" passes as 7.
    if (k.empty() || k.size() > 2 || k.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    int n = std::stoi(std::string(k));
    return n >= 1 && n <= 81;
}

bool isTalentKey(std::string_view k) {
    // Three element characters in a row, such as 木火土.
    std::vector<std::string> chars = utf8Characters(k);
    if (chars.size() != 3) return false;
    for (const std::string& c : chars)
        if (!isElement(c)) return false;
    return true;
}

// Texts of a table by key (the first column of the text file); reports what is missing or broken.
std::map<std::string, std::vector<std::string>> readTexts(const std::filesystem::path& file,
                                                          const std::vector<std::string>& header,
                                                          const std::string& table, BuildReport& report) {
    std::map<std::string, std::vector<std::string>> out;
    TsvFile tsv = readTsv(file, header);
    std::string name = file.filename().string();
    if (!tsv.found) {
        report.note(table, "source missing: " + file.string() + " (texts left empty)");
        return out;
    }
    if (!tsv.headerMatches) {
        report.skipped(table, "file " + name + " ignored: its header is not the expected one");
        return out;
    }
    report.skipped(table, "malformed lines in " + name, tsv.malformed);
    for (auto& row : tsv.rows) {
        // Every column after the key becomes a text, so each entry has one text fewer than the
        // header has names.
        std::string key = row[0];
        if (!out.emplace(key, std::vector<std::string>(row.begin() + 1, row.end())).second)
            report.skipped(table, "repeated keys in " + name);
    }
    return out;
}

// Writes the rows of a verdict table with the texts of its text file.
void writeVerdictTable(const std::string& table,
                       const std::vector<std::pair<std::string, std::string>>& verdicts,
                       std::map<std::string, std::vector<std::string>>& texts, size_t textColumns,
                       bool keyIsId, DataFileWriter& writer, BuildReport& report) {
    size_t withText = 0;
    for (size_t i = 0; i < verdicts.size(); ++i) {
        const auto& [key, verdict] = verdicts[i];
        std::vector<Cell> row;
        if (keyIsId) {
            // The number table uses the validated key (1 to 81) as its id; the three-talent table
            // numbers rows by their place in the verdict file.
            row = {static_cast<int64_t>(std::stoi(key)), verdict};
        } else {
            row = {static_cast<int64_t>(i + 1), key, verdict};
        }
        auto it = texts.find(key);
        std::vector<std::string> cells =
            it != texts.end() ? it->second : std::vector<std::string>(textColumns);
        for (std::string& c : cells) row.push_back(std::move(c));
        // On failure the text cells are dropped and replaced by empty strings, and the row is
        // tried again with empty texts.
        if (!writer.insert(table, row, report, "row with texts")) {
            // The verdict must stand even when its texts cannot be written.
            row.resize(row.size() - textColumns);
            row.resize(row.size() + textColumns, std::string());
            writer.insert(table, row, report, "row");
        } else if (it != texts.end()) {
            withText++;
        }
        // Matched texts are removed so that what remains are texts without a verdict, counted
        // below.
        if (it != texts.end()) texts.erase(it);
    }
    report.note(table, std::to_string(withText) + " rows with texts");
    report.skipped(table, "texts for a key that has no verdict", texts.size());
}

}  // namespace

void writeNumberTable(const std::filesystem::path& data, DataFileWriter& writer, BuildReport& report) {
    const std::string table = "ND_八一灵动数";
    auto verdicts = readVerdicts(data / "verdicts" / "number-verdicts.tsv", table, report, isNumberKey);
    auto texts = readTexts(data / "texts" / "numbers.tsv",
                           {"Id", "解释一", "解释二", "解释三", "基业", "家庭", "健康", "含义", "数理暗示"},
                           table, report);
    // 8 is the nine header columns less Id.
    writeVerdictTable(table, verdicts, texts, 8, true, writer, report);
}

void writeThreeTalentTable(const std::filesystem::path& data, DataFileWriter& writer, BuildReport& report) {
    const std::string table = "ND_三才配置";
    auto verdicts = readVerdicts(data / "verdicts" / "three-talent-verdicts.tsv", table, report, isTalentKey);
    auto texts = readTexts(
        data / "texts" / "three_talents.tsv",
        {"三才", "解释一", "解释二", "总论", "性格", "意志", "事业", "家庭", "婚姻", "子女", "社交", "精神",
         "财运", "健康", "老运", "对基础运的影响", "对成功运的影响", "对人际关系的影响", "对性格的影响"},
        table, report);
    // 18 is the nineteen header columns less 三才.
    writeVerdictTable(table, verdicts, texts, 18, false, writer, report);
}

void writeEnglishNameTable(const std::filesystem::path& data, DataFileWriter& writer, BuildReport& report) {
    const std::string table = "ND_EName";
    std::filesystem::path file = data / "texts" / "english_names.tsv";
    TsvFile tsv = readTsv(file, {"Name", "Sex", "Cnword", "Morphology", "Languag", "Mean"});
    if (!tsv.found) {
        report.note(table, "source missing: " + file.string() + " (table left empty)");
        return;
    }
    if (!tsv.headerMatches) {
        report.skipped(table, "file english_names.tsv ignored: its header is not the expected one");
        return;
    }
    report.skipped(table, "malformed lines in english_names.tsv", tsv.malformed);
    int64_t id = 0;
    for (const auto& r : tsv.rows) {
        const std::string& name = r[0];
        std::string letters;
        // Only letters are kept, lowercased: "Zhang-Wei" gives "zhangwei" and a length of 8.
        for (char c : name)
            if (std::isalpha(static_cast<unsigned char>(c))) letters += static_cast<char>(std::tolower(c));
        // The sex column takes a digit or a word: 1 or 男, 2 or 女, 3 or 中; anything else gives 0
        // and the line is rejected.
        int64_t sex = r[1] == "1" || r[1] == "男"   ? 1
                      : r[1] == "2" || r[1] == "女" ? 2
                      : r[1] == "3" || r[1] == "中" ? 3
                                                    : 0;
        // The name must start with a letter as well as contain one.
        if (letters.empty() || !std::isalpha(static_cast<unsigned char>(name[0])) || sex == 0) {
            report.skipped(table, "malformed lines in english_names.tsv");
            continue;
        }
        std::string first = letters.substr(0, 1);
        std::string digraph = letters.substr(0, 2);
        // Only four digraphs are kept: "Thomas" gives "t" and "th", "Anna" gives "a" and an empty
        // digraph.
        if (digraph != "ch" && digraph != "sh" && digraph != "th" && digraph != "zh") digraph.clear();
        // The id rises only after a successful insert, so ids stay consecutive.
        if (writer.insert(
                table,
                {id + 1, first, digraph, name, std::to_string(letters.size()), sex, r[2], r[3], r[4], r[5]},
                report, "name"))
            ++id;
    }
}

void writeArticleTables(const std::filesystem::path& data, DataFileWriter& writer, BuildReport& report) {
    // Each folder fills its own table, ND_育儿百科 or ND_算命风水.
    for (const std::string word : {"育儿百科", "算命风水"}) {
        const std::string table = "ND_" + word;
        std::filesystem::path folder = data / "articles" / word;
        std::vector<std::filesystem::path> files = filesIn(folder, ".html");
        if (files.empty()) {
            report.note(table,
                        "source missing: " + folder.string() + "/NN-<分类标题>.html (table left empty)");
            continue;
        }
        int64_t id = 0;
        size_t categories = 0;
        for (const auto& file : files) {
            // NN-<分类标题>.html
            std::string stem = file.stem().string();
            size_t dash = stem.find('-');
            // "03-胎教" gives number "03", kept as text, and category "胎教"; a stem with no dash
            // leaves the category empty and the file is rejected.
            std::string number = stem.substr(0, dash);
            std::string category = dash == std::string::npos ? "" : stem.substr(dash + 1);
            std::optional<std::string> text = readFile(file);
            if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos ||
                category.empty() || !text || (codePoints(*text).empty() && !text->empty())) {
                report.skipped(table, "files not named NN-<分类标题>.html or not UTF-8");
                continue;
            }
            // Articles follow lines "<!-- 标题: TITLE -->"; each body runs to the next such line.
            const std::string marker = "<!-- 标题:";
            std::vector<std::pair<std::string, std::string>> articles;
            std::string stray;
            forEachLine(*text, [&](std::string_view line) {
                std::string_view t = trimmed(line);
                // A marker must start with "<!-- 标题:" and end with "-->" after trimming; "<!-- 标题:
                // 新生儿护理 -->" gives the title "新生儿护理". The length test keeps the two ends from
                // overlapping.
                if (t.substr(0, marker.size()) == marker && t.size() >= marker.size() + 3 &&
                    t.substr(t.size() - 3) == "-->") {
                    std::string_view title = trimmed(t.substr(marker.size(), t.size() - marker.size() - 3));
                    articles.emplace_back(std::string(title), std::string());
                    return;
                }
                // Lines before the first marker go into `stray`, which is only reported.
                std::string& body = articles.empty() ? stray : articles.back().second;
                // Lines are kept untrimmed, each with its newline; only the whole body is trimmed
                // below.
                body.append(line);
                body += '\n';
            });
            if (!trimmed(stray).empty()) report.skipped(table, "text before the first article marker");
            bool any = false;
            for (const auto& [title, body] : articles) {
                std::string content(trimmed(body));
                if (title.empty() || content.empty()) {
                    report.skipped(table, "articles without a title or a body");
                    continue;
                }
                if (writer.insert(table, {id + 1, number, category, title, content}, report, "article")) {
                    ++id;
                    any = true;
                }
            }
            // A category counts only when at least one of its articles was written.
            if (any) categories++;
        }
        report.note(table, std::to_string(categories) + " categories from " + std::to_string(files.size()) +
                               " files");
    }
}

}  // namespace lumivo::namedata
