#pragma once
// Where the program's shipped files are: beside the program in a build's run directory, or under
// <prefix>/share/lumivo for an installed program. The window and the command-line tool both ask here.
#include <filesystem>

namespace lumivo {

// The folder of the running program file.
std::filesystem::path programDirectory();

// The shipped file `relative` (e.g. "data/namedata.db"): beside the program when it is there, else in
// the installed share folder relative to `programFolder`; the place beside the program when neither
// holds it, so that a message names the place the user expects.
std::filesystem::path findShippedFile(const std::filesystem::path& programFolder,
                                      const std::filesystem::path& relative);

// The reference data file of this program.
std::filesystem::path referenceDataFile();

}  // namespace lumivo
