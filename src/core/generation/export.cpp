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
    std::string text, line;
    text.reserve(rows.size() * 64);
    for (const NameCandidate& row : rows) {
        line.clear();
        for (int c = 0; c < kNameColumnCount; ++c) {
            if (c > 0) line += '\t';
            appendNameCell(row, static_cast<NameColumn>(c), line);
        }
        if (withRating) (line += '\t') += ratingLevelText(row.rating);
        const std::string utf8 = gbkToUtf8(line);
        if (!utf8.empty()) {
            text += utf8;
        } else {
            // A cell that is not GBK converts to nothing on its own; the others still show.
            for (int c = 0; c < kNameColumnCount; ++c)
                (c ? text += '\t' : text) += gbkToUtf8(nameCell(row, static_cast<NameColumn>(c)));
            if (withRating) (text += '\t') += gbkToUtf8(ratingLevelText(row.rating));
        }
        text += '\n';
    }
    return text;
}

}  // namespace lumivo
