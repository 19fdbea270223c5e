#pragma once
// The two-character words that the search for names with a source takes as words (ND_双字词).
namespace lumivo::namedata {

class BuildReport;
class DataFileWriter;
class WordFrequencies;

// Every two-character word of the word list whose two characters both stand on a built-in list of
// given-name characters or in a classic name: no other pair can become a name.
void writeNameWords(const WordFrequencies& words, DataFileWriter& writer, BuildReport& report);

}  // namespace lumivo::namedata
