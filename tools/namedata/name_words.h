#pragma once
// The two-character words that the search for names with a source takes as words (ND_双字词).
namespace lumivo::namedata {

class BuildReport;
class DataFileWriter;
class WordFrequencies;

// Every two-character word of the word list with a character on a built-in list of given-name
// characters or in a classic name: a word of two such characters may become a name, and a word of one
// binds that character to its neighbour in a line (志浩荡 gives no 志浩, for 浩荡).
void writeNameWords(const WordFrequencies& words, DataFileWriter& writer, BuildReport& report);

}  // namespace lumivo::namedata
