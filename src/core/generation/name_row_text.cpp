/*
 * Turns a listed row into its column texts, and a stored record back into a row. appendNameCell
 * writes one column from the row's values. A record read back from the settings file gives its
 * kept text for every column except the number. nameCell and nameCells build on appendNameCell.
 * storedNameCandidate keeps a record's texts unchanged and reads only its number and its name
 * parts back out of them.
 */
#include "generation/name_row_text.h"

#include <charconv>
#include <string_view>

namespace lumivo {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

// A listed row has nine figures, most of one to three digits: those are written a byte at a time.
void appendDecimal(int32_t n, std::string& out) {
    // For example, 47 writes '4' then '7', and 100 writes '1', '0', '0'. Negative values and
    // values of 1000 or more go through to_chars.
    if (n >= 0 && n < 1000) {
        if (n >= 100) out += static_cast<char>('0' + n / 100);
        if (n >= 10) out += static_cast<char>('0' + n / 10 % 10);
        out += static_cast<char>('0' + n % 10);
        return;
    }
    // Twelve bytes hold any int32_t: a sign and up to ten digits.
    char digits[12];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

}  // namespace

void appendNameCell(const NameCandidate& row, NameColumn column, std::string& out) {
    // The number is made from the row's current value even for a stored record, so it follows the
    // row rather than the kept text.
    if (row.storedCells && column != NameColumn::Number) {
        out += (*row.storedCells)[static_cast<size_t>(column)];
        return;
    }
    const FiveGrids& g = row.grids;
    switch (column) {
        case NameColumn::Number:
            // A row with no number yet (0) leaves its cell empty.
            if (row.number > 0) appendDecimal(row.number, out);
            return;
        case NameColumn::Name:
            out += row.familyName;
            if (row.nameOnTwoLines) out += kLineBreak;
            out += row.givenName;
            return;
        case NameColumn::SimplifiedStrokes:
            appendDecimal(row.simplifiedStrokes, out);
            return;
        case NameColumn::TraditionalStrokes:
            appendDecimal(row.traditionalStrokes, out);
            return;
        case NameColumn::Elements:
            out += row.elements;
            return;
        case NameColumn::Grids: {
            // Written whole: every listed row has this cell.
            char text[64];
            // Five values of at most eleven characters each, plus four commas, fit in 64 bytes.
            // For example, the cell reads 12,20,15,27,8.
            char* end = text;
            for (int32_t n : {g.tian, g.ren, g.di, g.zong, g.wai}) {
                if (end != text) *end++ = ',';
                end = std::to_chars(end, text + sizeof text, n).ptr;
            }
            out.append(text, end);
            return;
        }
        case NameColumn::ThreeTalents:
            // 三才 is looked up from the last digits of the 天, 人 and 地 grids.
            out += threeTalentKeyOfDigits(lastDigit(g.tian), lastDigit(g.ren), lastDigit(g.di));
            return;
        case NameColumn::Score:
            appendDecimal(row.score, out);
            return;
    }
}

std::string nameCell(const NameCandidate& row, NameColumn column) {
    std::string text;
    appendNameCell(row, column, text);
    return text;
}

NameCells nameCells(const NameCandidate& row) {
    NameCells cells;
    for (size_t c = 0; c < cells.size(); ++c) appendNameCell(row, static_cast<NameColumn>(c), cells[c]);
    return cells;
}

NameCandidate storedNameCandidate(const NameCells& cells, int32_t score) {
    NameCandidate row;
    const std::string& number = cells[0];
    int32_t n = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), n);
    // A number is taken only when the whole cell is a positive decimal with no leading zero. So
    // "12" is read, while "012", "12a" and "0" leave the number at 0.
    if (error == std::errc() && end == number.data() + number.size() && n > 0 && number[0] != '0')
        row.number = n;
    const std::string& name = cells[static_cast<size_t>(NameColumn::Name)];
    // Without a line break, both name parts stay empty and nameOnTwoLines stays false. The kept
    // name text is still what is shown.
    if (const size_t at = name.find(kLineBreak); at != std::string::npos) {
        row.familyName = name.substr(0, at);
        row.givenName = name.substr(at + kLineBreak.size());
        row.nameOnTwoLines = true;
    }
    row.score = score;
    // The cells are copied once into an immutable shared block, so copies of the row share one set
    // of texts.
    row.storedCells = std::make_shared<const NameCells>(cells);
    return row;
}

}  // namespace lumivo
