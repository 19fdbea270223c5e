/*
 * Converts the records list to and from the single settings text: rows are encoded as ";"-joined
 * fields ended by "|", and decoded by cutting with splitGbkAt, which steps over whole GBK
 * characters. recordsTextIsWhole checks a stored text against that form before it is trusted.
 */
#include "settings/records_text.h"

#include "settings/gbk_walk.h"

namespace lumivo {

std::string encodeRecords(const std::vector<RecordRow>& rows) {
    std::string out;
    for (const RecordRow& row : rows) {
        const std::string& name = row[1];
        for (size_t i = 0; i < name.size();) {
            // The name's "\r\n" becomes one blank, stepping character by character so no two-byte
            // character is split.
            if (name.compare(i, 2, "\r\n") == 0) {
                out += ' ';
                i += 2;
            } else {
                size_t len = gbkCharLength(name, i);
                out.append(name, i, len);
                i += len;
            }
        }
        // Columns 2 to 7 follow the name unescaped: a row with name 张\r\n三 and values a to f gives
        // "张 三;a;b;c;d;e;f|".
        for (size_t column = 2; column < row.size(); ++column) {
            out += ';';
            out += row[column];
        }
        out += '|';
    }
    return out;
}

std::vector<std::string> splitGbkAt(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t i = 0; i < text.size();) {
        size_t len = gbkCharLength(text, i);
        // Only a one-byte character matches; "a;;b;" cuts into "a", "" and "b".
        if (len == 1 && text[i] == separator) {
            pieces.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
        i += len;
    }
    if (start < text.size()) pieces.emplace_back(text.substr(start));
    return pieces;
}

bool recordsTextIsWhole(std::string_view stored) {
    if (stored.empty()) return true;
    // The text must end in a "|" of its own, not in the second byte of a two-byte character.
    size_t last = 0;
    // last ends at the start of the final character, so a closing byte that is the second half of
    // a two-byte character is not taken as "|".
    for (size_t i = 0; i < stored.size(); i += gbkCharLength(stored, i)) last = i;
    if (stored[last] != '|' || gbkCharLength(stored, last) != 1) return false;
    for (const std::string& record : splitGbkAt(stored, '|')) {
        size_t separators = 0;
        for (size_t i = 0; i < record.size(); i += gbkCharLength(record, i))
            if (record[i] == ';' && gbkCharLength(record, i) == 1) ++separators;
        // Six separators mean exactly seven fields.
        if (separators != 6) return false;
    }
    return true;
}

std::vector<RecordRow> decodeRecords(std::string_view stored) {
    // A blank never occurs inside a two-byte GBK character (second bytes start at 0x40), so a plain
    // byte replacement is safe here.
    std::string text;
    text.reserve(stored.size() + stored.size() / 8);
    for (char c : stored) {
        if (c == ' ')
            text += "\r\n";
        else
            text += c;
    }
    std::vector<RecordRow> rows;
    for (const std::string& piece : splitGbkAt(text, '|')) {
        RecordRow row;
        row[0] = std::to_string(rows.size() + 1);
        std::vector<std::string> fields = splitGbkAt(piece, ';');
        // Missing fields stay empty; column 0 takes the row's number from 1.
        for (size_t k = 0; k < 7 && k < fields.size(); ++k) row[k + 1] = std::move(fields[k]);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace lumivo
