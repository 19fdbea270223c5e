#pragma once
// What a poem's text offers a name, before any pair is taken from it: the sentences whose sense no
// name should carry (谗, 黑白颠倒) and the proper names of the text (尧舜, 台桑), from the data's table
// of such words, the words of a text that are things rather than names (雁行, a formation of geese), and
// the poems whose whole sense rules them out as a child's source (a soul-summoning, a lament for the dead);
// and the words of the classics that make a name though the word list, a list of today's words, lacks
// them (柔嘉, 舜华).
// The search for names and the 出处 of a name read a poem through the same screen.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lumivo {

class ReferenceStore;

class PoemLineScreen {
  public:
    // A word of the classics makes a name of either sex, or of girls or boys only (舜华, a girl's face).
    enum class Kind : uint8_t {
        BadSense,
        ProperName,
        NotName,
        BadPoem,
        ClassicWord,
        GirlsClassicWord,
        BoysClassicWord
    };

    static PoemLineScreen load(ReferenceStore& store);

    // A word of the table (GBK); a test builds its own screen this way. A BadPoem reads
    // poet《title》 (楚辞《招魂》), as sourceText cites a poem; a ClassicWord blanks nothing.
    void addWord(std::string word, Kind kind);

    // The text with the same bytes everywhere except: every character (not the marks) of a sentence (up to
    // 。！？； or the end) that holds a word of bad sense, and every character of a proper name, is replaced
    // by kBlank, a character no name takes; so is every character of a word that is no name. Positions and
    // lengths stay those of `content`, so a line found in the result is cited from the original.
    std::string screened(std::string_view content) const;
    // The same, with every character blanked when the poem is one of the table's poems.
    std::string screened(std::string_view content, std::string_view poet, std::string_view title) const;

    // Whether a pair of characters (GBK) is a word of the table that is no name or a proper name: such a
    // word is none with its characters apart either (我师我旅 holds 师旅, 之纲之纪 纲纪).
    bool barsPair(std::string_view pair) const;
    // Whether a pair (GBK) is one of the table's words of the classics for a name of this sex (女 or 男,
    // GBK): a word as the word list's are, and heard as itself, not as a word of today that sounds like
    // it (清扬, not 轻扬).
    bool isClassicWord(std::string_view pair, std::string_view sex) const;

    // A character of GBK's user-defined area: a line character, on no list.
    static constexpr char kBlank[] = "\xAA\xA1";

  private:
    struct Word {
        std::string text;
        Kind kind;
    };
    std::vector<Word> words_;
    std::vector<std::vector<uint32_t>> byFirst_;             // first character's code -> indexes into words_
    std::set<std::string, std::less<>> badPoems_;            // poet《title》, GBK
    std::map<std::string, Kind, std::less<>> classicWords_;  // GBK
};

}  // namespace lumivo
