#pragma once
// A small reference data file that a test builds itself: the nine tables with their real column
// lists, a handful of characters, the 81 numbers and the three-talent rows of the verdict sources.
#include <filesystem>
#include <string>
#include <vector>

namespace lumivo::testing {

// A fresh temporary folder, removed when the object goes.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

struct FixtureChar {
    const char* hanzi;  // UTF-8
    int simplified;
    int traditional;
    const char* element;  // UTF-8
};

// The characters every fixture holds (张 11, 王 4, 伟 11, 明 8, 欧 15, 阳 17, 三 3 ...).
const std::vector<FixtureChar>& fixtureChars();

struct FixtureOptions {
    int poetColumns = 4;  // another count breaks the copy of ND_Poet
    // Adds every character of the built-in lists with made-up but stable strokes and elements, so
    // that generation jobs have a full pool to work with.
    bool builtinChars = false;
    // Leaves out every table added after the original nine, as in a data file made before them.
    bool originalTablesOnly = false;
    // Adds the character ratings with the first N characters of the boys' set rated 慎 and the last N
    // rated 佳, none to be doubled, so that a run holds names of every 名字评价; 0 leaves the table
    // empty, which reads as an older file without it.
    int doubtfulMaleChars = 0;
};

void writeFixtureDb(const std::filesystem::path& file, const FixtureOptions& options = {});

}  // namespace lumivo::testing
