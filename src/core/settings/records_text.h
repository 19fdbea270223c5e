#pragma once
// The records list as one settings value: each row's columns 1 to 7 joined by ";" and ended by "|",
// with the line break between family name and given name written as a blank.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lumivo {

// One row of the records list, GBK: column 0 is the row number, column 1 family name + "\r\n" + given
// name, columns 2 to 7 the values copied from the list the name was taken from.
using RecordRow = std::array<std::string, 8>;

// The stored text of the rows, in list order; column 0 is not stored. No rows give "".
std::string encodeRecords(const std::vector<RecordRow>& rows);

// The rows of a stored text, numbered from 1 in column 0. Every blank of the text becomes "\r\n"
// (in every field), the text is cut at "|" and each piece at ";" (a final empty piece is dropped,
// empty pieces between separators stay); fields beyond the seventh are ignored.
std::vector<RecordRow> decodeRecords(std::string_view stored);

// True when the stored text is what encodeRecords writes: empty, or records of seven fields each,
// every one ended by "|". A record cut off (by a truncated file) or with fields missing is not.
bool recordsTextIsWhole(std::string_view stored);

// Cuts GBK text at a one-byte separator, walking whole characters: the second byte of a two-byte
// character never splits, even when it equals the separator. A final empty piece is dropped.
std::vector<std::string> splitGbkAt(std::string_view text, char separator);

}  // namespace lumivo
