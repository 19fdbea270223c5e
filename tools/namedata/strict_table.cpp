/*
 * Both public readers go through one private walk that strips a UTF-8 byte order mark, skips blank
 * and "#" lines, checks the header or the field count, and hands each record's trimmed fields to
 * the caller's callback. The first fault, from the walk or from the reason the callback returns,
 * is kept as "FILE:LINE: reason", and every later line is passed over. readStrictTable gives its
 * header and fixes both field bounds to the header's size; readStrictRecords gives no header and
 * the caller's range.
 */
#include "strict_table.h"

#include "file_input.h"
#include "utf8.h"

namespace lumivo::namedata {
namespace {

// The one walk of a strict table: with a header, the first record line must be it and every other
// line must have as many fields; without one, a line has `minFields` to `maxFields` fields and is
// padded to `maxFields`.
bool walkStrictLines(std::string_view text, const std::string& file, const std::vector<std::string>* header,
                     size_t minFields, size_t maxFields,
                     const std::function<std::string(std::vector<std::string>&)>& record,
                     std::string& error) {
    // Without this a leading byte order mark would stick to the first header field and the header
    // would never match.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // With no header the header check counts as already done.
    bool headerSeen = header == nullptr;
    size_t number = 0;
    std::string failure;
    forEachLine(text, [&](std::string_view line) {
        ++number;
        // The number is raised before any skip so it matches the file's line. The "#" test looks
        // at the untrimmed line, so an indented "#" is not a comment.
        if (!failure.empty() || trimmed(line).empty() || line.front() == '#') return;
        auto fail = [&](const std::string& reason) {
            failure = file + ":" + std::to_string(number) + ": " + reason;
        };
        // Blank lines have already returned, so an empty decode here is taken as bytes that are
        // not UTF-8.
        if (codePoints(line).empty()) return fail("the line is not UTF-8");
        std::vector<std::string> fields;
        for (std::string_view f : splitAt(line, '\t')) fields.emplace_back(trimmed(f));
        if (!headerSeen) {
            headerSeen = true;
            // Fields are trimmed before the comparison, so padding around header names still
            // matches.
            if (fields != *header) fail("the header is not the expected one");
            return;
        }
        // For example, with 2 to 3 fields and a line of 4 the reason is "2 to 3 tab-separated
        // fields expected, found 4"; with a 3-column header it is "3 tab-separated fields
        // expected, found 4".
        if (fields.size() < minFields || fields.size() > maxFields)
            return fail((minFields == maxFields
                             ? std::to_string(maxFields)
                             : std::to_string(minFields) + " to " + std::to_string(maxFields)) +
                        " tab-separated fields expected, found " + std::to_string(fields.size()));
        // Padding with empty strings lets the callback read every index up to maxFields - 1.
        fields.resize(maxFields);
        if (std::string reason = record(fields); !reason.empty()) fail(reason);
    });
    if (failure.empty() && !headerSeen) failure = file + ":0: the file holds no header";
    error = failure;
    return failure.empty();
}

}  // namespace

bool readStrictTable(std::string_view text, const std::string& file, const std::vector<std::string>& header,
                     const std::function<std::string(const std::vector<std::string>&)>& record,
                     std::string& error) {
    // Here min and max both equal the header size, so the resize in the walk changes nothing and
    // the const callback sees the fields as read.
    return walkStrictLines(
        text, file, &header, header.size(), header.size(),
        [&](std::vector<std::string>& fields) { return record(fields); }, error);
}

bool readStrictRecords(std::string_view text, const std::string& file, size_t minFields, size_t maxFields,
                       const std::function<std::string(std::vector<std::string>&)>& record,
                       std::string& error) {
    return walkStrictLines(text, file, nullptr, minFields, maxFields, record, error);
}

}  // namespace lumivo::namedata
