#pragma once
// ND_Poet and ND_全唐诗: 诗经 and 楚辞, the Tang poems and the 宋词 of chinese-poetry, in simplified
// characters, without the editors' notes and marks, old variant forms mapped to the standard forms,
// and the best-known poems in the wording schools teach (the team's data/poems/famous.tsv); and
// ND_诗集, the run of poem Ids of each collection; the poems taught at school under their school
// titles, and ND_诗题, the other titles (the collection's own) a poem is found by.
#include <filesystem>
#include <string>

namespace lumivo::namedata {

class BuildReport;
class ChineseConverter;
class DataFileWriter;
class VariantForms;

struct PoetrySources {
    std::filesystem::path poetryDist;  // chinese-poetry's dist/ folder
    const ChineseConverter& toSimplified;
    const VariantForms& variants;
    // The team's poem tables: famous.tsv (header 作者<TAB>标题<TAB>内容), school-canon.tsv and
    // corrections.tsv.
    std::filesystem::path teamPoems;
};

// False, with the file and line in `error`, when a row of the famous poems names no poem of the
// collections or its text cannot be stored.
bool writePoetryTables(const PoetrySources& sources, DataFileWriter& writer, BuildReport& report,
                       std::string& error);

}  // namespace lumivo::namedata
