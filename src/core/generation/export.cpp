#include "generation/export.h"

#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {

namespace {

std::string listText(const std::vector<NameCandidate>& rows, bool withBlankRow, bool withSource) {
    std::string text = "编号    姓名    简体笔划    繁体笔划    五行    五格    三才    评分"_gbk;
    if (withSource) text += "    出处"_gbk;
    text += "\r\n";
    auto appendLine = [&](const NameCandidate& row) {
        for (size_t i = 0; i < row.cells.size(); ++i) {
            if (i > 0) text += "    ";
            text += row.cells[i];
        }
        if (withSource) text += "    " + row.source;
        text += "\r\n";
    };
    for (const NameCandidate& row : rows) appendLine(row);
    if (withBlankRow) appendLine({});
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
        for (size_t c = 0; c < row.cells.size(); ++c) (c ? line += '\t' : line) += row.cells[c];
        if (withRating) (line += '\t') += ratingLevelText(row.rating);
        const std::string utf8 = gbkToUtf8(line);
        if (!utf8.empty()) {
            text += utf8;
        } else {
            // A cell that is not GBK converts to nothing on its own; the others still show.
            for (size_t c = 0; c < row.cells.size(); ++c)
                (c ? text += '\t' : text) += gbkToUtf8(row.cells[c]);
            if (withRating) (text += '\t') += gbkToUtf8(ratingLevelText(row.rating));
        }
        text += '\n';
    }
    return text;
}

}  // namespace lumivo
