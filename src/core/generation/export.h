#pragma once
// The text files that 高分起名, 超吉起名 and 经典起名 export, and a list as the command line prints it.
#include <string>
#include <vector>

#include "generation/name_candidate.h"

namespace lumivo {

// The header line and one line per row, cells joined by four blanks, lines ended by CR LF (GBK).
// A list whose job is paused still has its first blank row: `withBlankRow` writes it as the last line.
std::string nameListFileText(const std::vector<NameCandidate>& rows, bool withBlankRow);
// The same for names found in the classics: their line, poet and title as a last column, 出处.
std::string sourcedNameListFileText(const std::vector<NameCandidate>& rows);

// The rows as the command line prints them: the eight cells joined by tabs and, when asked, 名字评价 as a
// ninth; one UTF-8 line per row, each converted once.
std::string nameListLines(const std::vector<NameCandidate>& rows, bool withRating);

}  // namespace lumivo
