#pragma once
// Pinyin syllables as the sound checks compare them: the letters without tone marks (ü written v) and
// the tone. Readings arrive as GBK texts with tone marks (zhāng, lǜ); the team's tables write a tone
// as a digit after the letters (si3).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumivo {

struct Syllable {
    std::string plain;  // ASCII letters a-z, ü as v
    int tone = 0;       // 1 to 4; 0 for the neutral tone (in a table: any tone)

    bool operator==(const Syllable&) const = default;
};

// A GBK reading with tone marks: "zhāng" gives zhang 1, "lǜ" lv 4, "zi" zi 0. Nullopt for anything
// that is not one syllable of letters.
std::optional<Syllable> parseMarkedSyllable(std::string_view gbk);

// A table syllable: letters, then an optional tone digit 1-4 ("si3", "du"). Nullopt otherwise.
std::optional<Syllable> parseNumberedSyllable(std::string_view ascii);

// The readings of a reading list as the data holds it ("lè,yuè,yào"), in order, blanks dropped.
std::vector<std::string> splitReadings(std::string_view gbkList);

// The final (韵母) of a plain syllable, the part after its initial: zhang → ang, yuan → uan, er → er.
std::string syllableFinal(std::string_view plain);

// The final as the pinyin scheme names it, y and w read as the medials they stand for and u after j, q,
// x as ü: wang → uang, yang → iang, you → iou, ju → v, zhang → ang. Two syllables that rhyme
// (syllableFinal) need not have this final in common.
std::string standardFinal(std::string_view plain);

// 平 for the first and second tones, 仄 for the third and fourth, 轻 for the neutral tone (GBK).
const std::string& toneClass(int tone);

// The tone pattern of a run of syllables, one class per syllable: 平仄平.
std::string tonePattern(const std::vector<Syllable>& syllables);

}  // namespace lumivo
