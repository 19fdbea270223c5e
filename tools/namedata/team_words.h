#pragma once
// The team's words of a character for its detailed explanation (详细解释): data/texts/words/*.tsv,
// header 汉字<TAB>词语<TAB>释义, one word with one short sense a line (a word the source also has is
// shown with the team's sense), the commonest words of a
// character first. Read strictly: a line that does not fit stops the build with the file, the line
// and the reason, because a sense shown to a parent must read as written.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lumivo::namedata {

struct TeamWord {
    std::string word;   // UTF-8, holds the character (or is the character itself)
    std::string sense;  // one sense, ending with a full stop
};

struct TeamWords {
    std::map<std::string, std::vector<TeamWord>> of;  // character → its words in file order
    // Source words never shown, (character, word): left-out.tsv, header 汉字<TAB>词语<TAB>理由.
    std::set<std::pair<std::string, std::string>> leftOut;
    size_t files = 0;
    size_t rows = 0;
};

// `holdable` tells whether the program's encoding can hold a text.
std::optional<TeamWords> readTeamWords(const std::filesystem::path& folder,
                                       bool (*holdable)(std::string_view), std::string& error);

}  // namespace lumivo::namedata
