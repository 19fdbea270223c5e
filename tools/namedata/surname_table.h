#pragma once
// ND_百家姓: the surnames of 百家姓 (chinese-poetry's mengxue/baijiaxing.json, with its 郡望), in
// simplified characters, with the origin, modern distribution and famous bearers the team wrote
// in data/texts/surnames.tsv.
#include <filesystem>

namespace lumivo::namedata {

class BuildReport;
class ChineseConverter;
class DataFileWriter;

void writeSurnameTable(const std::filesystem::path& baijiaxing, const std::filesystem::path& surnameTexts,
                       const ChineseConverter& toSimplified, DataFileWriter& writer, BuildReport& report);

}  // namespace lumivo::namedata
