/*
 * Builds ND_百家姓 in two passes. The team's surname texts are read first into a map plus their file
 * order. The records of baijiaxing.json's "origin" array are then converted to simplified in one
 * batched call, merged with those texts, and written with their place folded into the
 * distribution. Team surnames still unwritten follow. A record whose simplified form is already
 * written keeps its own form when GBK holds it and that form is unused, and is skipped otherwise.
 */
#include "surname_table.h"

#include <map>
#include <set>

#include "build_report.h"
#include "chinese_converter.h"
#include "data_file_writer.h"
#include "file_input.h"
#include "gbk_fallback.h"
#include "json_document.h"
#include "text/gbk.h"
#include "tsv.h"
#include "utf8.h"

namespace lumivo::namedata {
namespace {

const std::string kTable = "ND_百家姓";

// The three text columns that follow 姓 in surnames.tsv.
struct SurnameText {
    std::string origin, distribution, people;
};

}  // namespace

void writeSurnameTable(const std::filesystem::path& baijiaxing, const std::filesystem::path& surnameTexts,
                       const ChineseConverter& t2s, DataFileWriter& writer, BuildReport& report) {
    std::map<std::string, SurnameText> texts;
    std::vector<std::string> order;  // the team's surnames in file order
    TsvFile tsv = readTsv(surnameTexts, {"姓", "姓氏起源", "现代分布", "历史名人"});
    if (!tsv.found) {
        report.note(kTable,
                    "source missing: " + surnameTexts.string() + " (origins and famous bearers left empty)");
    } else if (!tsv.headerMatches) {
        report.skipped(kTable, "file surnames.tsv ignored: its header is not the expected one");
    } else {
        // The reader's count of malformed lines is added in one step; the rows below are checked
        // one by one.
        report.skipped(kTable, "malformed lines in surnames.tsv", tsv.malformed);
        for (auto& row : tsv.rows) {
            if (row[0].empty()) {
                report.skipped(kTable, "malformed lines in surnames.tsv");
                continue;
            }
            // The first line of a surname wins, and only first lines enter `order`.
            if (!texts.emplace(row[0], SurnameText{row[1], row[2], row[3]}).second)
                report.skipped(kTable, "repeated surnames in surnames.tsv");
            else
                order.push_back(row[0]);
        }
    }

    std::optional<std::string> text = readFile(baijiaxing);
    std::string error;
    std::optional<Json> doc = text ? parseJson(*text, error) : std::nullopt;
    // A missing file, a parse error or no "origin" member all leave this null; the return below
    // then also skips the team-only surnames and the closing notes.
    const Json* origin = doc && doc->is_object() && doc->contains("origin") ? &(*doc)["origin"] : nullptr;
    if (origin == nullptr || !origin->is_array()) {
        report.skipped(kTable, "unreadable file " + baijiaxing.string());
        return;
    }
    // Surname and place of each record through the converter in one text, one per line.
    std::vector<std::pair<std::string, std::string>> records;
    std::string all;
    for (const Json& item : *origin) {
        const std::string* surname = stringMember(item, "surname");
        const std::string* place = stringMember(item, "place");
        // A newline inside a field would shift the one-per-line pairs of the batched conversion,
        // so such records are dropped.
        if (surname == nullptr || place == nullptr || trimmed(*surname).empty() ||
            surname->find('\n') != std::string::npos || place->find('\n') != std::string::npos) {
            report.skipped(kTable, "malformed surname records");
            continue;
        }
        records.emplace_back(std::string(trimmed(*surname)), std::string(trimmed(*place)));
        // Each record adds two lines ending in '\n', so the split is expected to yield two pieces
        // per record plus an empty last one: 3 records give 7 pieces.
        all += records.back().first + "\n" + records.back().second + "\n";
    }
    std::string converted = t2s.convert(all);
    std::vector<std::string_view> lines = splitAt(converted, '\n');
    bool aligned = lines.size() == records.size() * 2 + 1;

    std::set<std::string> written, used;
    size_t withText = 0, keptOwnForm = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        // When the converter changed the line count, each field is converted on its own instead.
        std::string surname = aligned ? std::string(lines[2 * i]) : t2s.convert(records[i].first);
        std::string place = aligned ? std::string(lines[2 * i + 1]) : t2s.convert(records[i].second);
        keepOriginalWhereGbkLacks(records[i].first, surname);
        keepOriginalWhereGbkLacks(records[i].second, place);
        // For example, 於 may convert to 于; if 于 is already written, 於 is written as itself, unless
        // 於 is taken too or GBK cannot hold it, in which case the record is skipped.
        if (written.count(surname) != 0) {
            // 於 and 鬱 are surnames of their own beside 于 and 郁: a surname whose simplified form
            // is taken keeps its own form, as the mainland standard does for 於.
            if (written.count(records[i].first) != 0 || !gbkCanHold(records[i].first)) {
                report.skipped(kTable, "surnames that repeat after conversion to simplified");
                continue;
            }
            surname = records[i].first;
            keptOwnForm++;
        }
        // A place becomes "郡望：PLACE。" before the team's distribution text; with no place only the
        // distribution remains.
        std::string gathering = place.empty() ? std::string() : "郡望：" + place + "。";
        SurnameText t;
        auto it = texts.find(surname);
        if (it != texts.end()) t = it->second;
        gathering += t.distribution;
        // `written` grows only after a successful insert, so ids stay consecutive when an insert
        // fails.
        int64_t id = static_cast<int64_t>(written.size()) + 1;
        // A failed insert leaves the surname unwritten, so a later record with the same simplified
        // form may still take it.
        if (!writer.insert(kTable, {id, surname, t.origin, gathering, t.people}, report, "surname")) continue;
        written.insert(surname);
        if (it != texts.end()) {
            used.insert(surname);
            withText++;
        }
    }
    // Common family names of today that the old rhyme does not hold (肖 付 邱 闫 覃) follow it, in the
    // team's order, so that every family name a parent is likely to type has its page.
    size_t added = 0;
    for (const std::string& surname : order) {
        if (written.count(surname) != 0) continue;
        // Every name in `order` is a key of `texts`, so this lookup finds the existing entry.
        const SurnameText& t = texts[surname];
        int64_t id = static_cast<int64_t>(written.size()) + 1;
        // These rows have no 郡望, so the distribution goes in as written.
        if (!writer.insert(kTable, {id, surname, t.origin, t.distribution, t.people}, report, "surname"))
            continue;
        written.insert(surname);
        used.insert(surname);
        withText++;
        added++;
    }
    report.note(kTable, std::to_string(withText) + " surnames with the team's origin and famous bearers (" +
                            std::to_string(texts.size()) + " in surnames.tsv), " + std::to_string(added) +
                            " of them after the surnames of 百家姓");
    if (keptOwnForm > 0)
        report.note(kTable,
                    std::to_string(keptOwnForm) +
                        " surnames keep their own form because their simplified form is another surname");
    // `used` holds only keys of `texts`, so the difference is the team entries that no written
    // surname matched.
    report.skipped(kTable, "entries of surnames.tsv for a surname not in 百家姓", texts.size() - used.size());
}

}  // namespace lumivo::namedata
