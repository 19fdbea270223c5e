#include "generation/export.h"

#include "text/gbk_literal.h"

namespace lumivo {

std::string nameListFileText(const std::vector<NameCandidate>& rows, bool withBlankRow) {
    std::string text = "编号    姓名    简体笔划    繁体笔划    五行    五格    三才    评分\r\n"_gbk;
    auto appendLine = [&](const std::array<std::string, 8>& cells) {
        for (size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) text += "    ";
            text += cells[i];
        }
        text += "\r\n";
    };
    for (const NameCandidate& row : rows) appendLine(row.cells);
    if (withBlankRow) appendLine({});
    return text;
}

}  // namespace lumivo
