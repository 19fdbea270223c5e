#pragma once
// ND_姓氏字形: the form each family-name character takes as a surname and that form's count, from the
// team's decision table data/strokes/surname-forms.tsv. Every score counts a family name by it.
#include <string>
#include <vector>

namespace lumivo::namedata {

class BuildReport;
class DataFileWriter;
struct FormDecisions;

void writeSurnameFormTable(const FormDecisions& decisions, DataFileWriter& writer, BuildReport& report);

// The characters of the surnames in data/texts/surnames.tsv (UTF-8, first appearance first); empty
// when the file cannot be read.
std::vector<std::string> surnameCharacters(const std::string& surnamesTsv);

}  // namespace lumivo::namedata
