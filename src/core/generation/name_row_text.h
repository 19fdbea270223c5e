#pragma once
// The texts of a name row's columns, made from the row's values where a list is shown or written: the
// window's lists, the exported files and the command line's lines all come here.
#include <string>

#include "generation/name_candidate.h"

namespace lumivo {

// Appends the GBK text of one column of the row: numbers in decimal, the name as family and given name
// (on two lines for the scored names and the records), the five grids joined by commas, 三才 from
// the grids. A record read back from the settings file gives its stored texts.
void appendNameCell(const NameCandidate& row, NameColumn column, std::string& out);
std::string nameCell(const NameCandidate& row, NameColumn column);
// Every column's text, column 0 first.
NameCells nameCells(const NameCandidate& row);

// A row given as its column texts (GBK): a record of the settings file, whose name is family name,
// line break, given name. The texts are kept as they are; the name's parts are read at the line break
// (none without one), the number when it is a plain one, and `score` orders the row.
NameCandidate storedNameCandidate(const NameCells& cells, int32_t score = 0);

}  // namespace lumivo
