#include "generation/export.h"

#include "generation/name_row_text.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {

namespace {

std::string listText(const std::vector<NameCandidate>& rows, bool withBlankRow, bool withSource) {
    std::string text = "编号    姓名    简体笔划    繁体笔划    五行    五格    三才    评分"_gbk;
    if (withSource) text += "    出处"_gbk;
    text += "\r\n";
    for (const NameCandidate& row : rows) {
        for (int c = 0; c < kNameColumnCount; ++c) {
            if (c > 0) text += "    ";
            appendNameCell(row, static_cast<NameColumn>(c), text);
        }
        if (withSource) text += "    " + row.source;
        text += "\r\n";
    }
    // The blank row of a paused list: its columns empty.
    if (withBlankRow) {
        for (int c = 1; c < kNameColumnCount; ++c) text += "    ";
        text += "\r\n";
    }
    return text;
}

}  // namespace

std::string nameListFileText(const std::vector<NameCandidate>& rows, bool withBlankRow) {
    return listText(rows, withBlankRow, false);
}

std::string sourcedNameListFileText(const std::vector<NameCandidate>& rows) {
    return listText(rows, false, true);
}

std::string nameListLines(const std::vector<NameCandidate>& rows, bool withRating) {
    // Each cell is converted on its own, and only the cells that are not figures (the same bytes in
    // both encodings): a text that is not GBK leaves its own cell empty and the others still show.
    std::string text, cell;
    text.reserve(rows.size() * 64);
    for (const NameCandidate& row : rows) {
        for (int c = 0; c < kNameColumnCount; ++c) {
            const auto column = static_cast<NameColumn>(c);
            if (c > 0) text += '\t';
            const bool figures = !row.storedCells || column == NameColumn::Number;
            if (figures && column != NameColumn::Name && column != NameColumn::Elements &&
                column != NameColumn::ThreeTalents) {
                appendNameCell(row, column, text);
                continue;
            }
            cell.clear();
            appendNameCell(row, column, cell);
            appendGbkAsUtf8(cell, text);
        }
        if (withRating) appendGbkAsUtf8(ratingLevelText(row.rating), text += '\t');
        text += '\n';
    }
    return text;
}

}  // namespace lumivo
