#pragma once
// ND_Poet and ND_全唐诗: the Tang poems of chinese-poetry with 诗经 and 楚辞 ahead of them, all in
// simplified characters.
#include <filesystem>

namespace lumivo::namedata {

class BuildReport;
class ChineseConverter;
class DataFileWriter;

struct PoetrySources {
    std::filesystem::path poetryDist;  // chinese-poetry's dist/ folder
    const ChineseConverter& toSimplified;
};

void writePoetryTables(const PoetrySources& sources, DataFileWriter& writer, BuildReport& report);

}  // namespace lumivo::namedata
