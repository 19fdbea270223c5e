#pragma once
// The tables built from the team's own sources under data/: the 81 numbers and the 125
// three-talent keys with their verdicts and texts, the English names, and the two article
// libraries. A source that does not exist yet leaves its table (or its texts) empty.
#include <filesystem>

namespace lumivo::namedata {

class BuildReport;
class DataFileWriter;

// `dataFolder` is the repository's data/ folder.
void writeNumberTable(const std::filesystem::path& dataFolder, DataFileWriter& writer, BuildReport& report);
void writeThreeTalentTable(const std::filesystem::path& dataFolder, DataFileWriter& writer,
                           BuildReport& report);
void writeEnglishNameTable(const std::filesystem::path& dataFolder, DataFileWriter& writer,
                           BuildReport& report);
void writeArticleTables(const std::filesystem::path& dataFolder, DataFileWriter& writer, BuildReport& report);

}  // namespace lumivo::namedata
