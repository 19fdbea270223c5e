#pragma once
// What a poem's text offers a name, before any pair is taken from it: the sentences whose sense no
// name should carry (谗, 黑白颠倒) and the proper names of the text (尧舜, 台桑), from the data's table
// of such words, the words of a text that are things rather than names (雁行, a formation of geese), and
// the poems whose whole sense rules them out as a child's source (a soul-summoning, a lament for the dead).
// The search for names and the 出处 of a name read a poem through the same screen.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lumivo {

class ReferenceStore;

class PoemLineScreen {
  public:
    enum class Kind : uint8_t { BadSense, ProperName, NotName, BadPoem };

    static PoemLineScreen load(ReferenceStore& store);

    // A word of the table (GBK); a test builds its own screen this way. A BadPoem reads
    // poet《title》 (楚辞《招魂》), as sourceText cites a poem.
    void addWord(std::string word, Kind kind);

    // The text with the same bytes everywhere except: every character (not the marks) of a sentence (up to
    // 。！？； or the end) that holds a word of bad sense, and every character of a proper name, is replaced
    // by kBlank, a character no name takes; so is every character of a word that is no name. Positions and
    // lengths stay those of `content`, so a line found in the result is cited from the original.
    std::string screened(std::string_view content) const;
    // The same, with every character blanked when the poem is one of the table's poems.
    std::string screened(std::string_view content, std::string_view poet, std::string_view title) const;

    // A character of GBK's user-defined area: a line character, on no list.
    static constexpr char kBlank[] = "\xAA\xA1";

  private:
    struct Word {
        std::string text;
        Kind kind;
    };
    std::vector<Word> words_;
    std::vector<std::vector<uint32_t>> byFirst_;   // first character's code -> indexes into words_
    std::set<std::string, std::less<>> badPoems_;  // poet《title》, GBK
};

}  // namespace lumivo
