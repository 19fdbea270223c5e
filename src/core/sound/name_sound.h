#pragma once
// How a full name sounds and what it may be taken for: each character's reading (the main one, or the
// reading the family name takes as a surname), the tone pattern, a note when the name reads flat, the
// words it sounds like and the given-name characters whose meaning does not suit a name. The report,
// the lists and the command line all ask here, so that they never disagree.
#include <string>
#include <string_view>
#include <vector>

#include "sound/syllable.h"

namespace lumivo {

class ReferenceStore;
class NameSoundData;

struct CharacterSound {
    std::string character;            // GBK
    std::string reading;              // GBK with tone marks; empty when the data has none
    std::vector<std::string> others;  // its other readings (a mere neutral-tone form is not one)
    Syllable syllable;                // plain empty when there is no reading
    bool surnameReading = false;      // the reading is the one the family name takes (单 shàn)
};

// The family name's characters, then the given name's, with their readings from the character table;
// a family name that reads otherwise as a surname takes that reading.
std::vector<CharacterSound> nameSounds(ReferenceStore& store, const NameSoundData& data,
                                       std::string_view familyName, std::string_view givenName);
// The same from the characters' reading lists (拼音2 of their rows, the family name's first), for a
// caller that has read the rows already; a missing list counts as a character without a reading.
std::vector<CharacterSound> nameSounds(const NameSoundData& data, std::string_view familyName,
                                       std::string_view givenName,
                                       const std::vector<std::string>& readingLists);

// The character's sound from its reading list; `chosen` (a surname reading) goes first when given.
CharacterSound characterSound(std::string character, std::string_view readingList,
                              std::string_view chosen = {});

std::vector<Syllable> syllablesOf(const std::vector<CharacterSound>& sounds);

// How a name reads flat: not at all, with three or more syllables all in one tone, or with a given-name
// character (at `echo`) that repeats the final and the tone of the family name's last character.
// `tone(i)` is syllable i's tone, 0 when it has none or no reading (then nothing is judged);
// `rhymes(i)` tells whether syllable i has the final of the family name's last syllable.
struct Flatness {
    enum class Kind { None, OneTone, Echo };
    Kind kind = Kind::None;
    size_t echo = 0;
};
template <typename Tone, typename Rhymes>
Flatness flatnessOf(size_t count, size_t familyCount, Tone&& tone, Rhymes&& rhymes) {
    for (size_t i = 0; i < count; ++i)
        if (tone(i) == 0) return {};
    if (count >= 3) {
        bool same = true;
        for (size_t i = 1; i < count; ++i) same = same && tone(i) == tone(0);
        if (same) return {Flatness::Kind::OneTone, 0};
    }
    if (familyCount == 0 || familyCount >= count) return {};
    for (size_t i = familyCount; i < count; ++i)
        if (tone(i) == tone(familyCount - 1) && rhymes(i)) return {Flatness::Kind::Echo, i};
    return {};
}

// A plain note when the name reads flat (flatnessOf), "" otherwise.
std::string flatToneNote(const std::vector<CharacterSound>& sounds, size_t familyCount);

// The warning of a given-name character of the unfit table: “X”字义不佳（kind）.
std::string unfitWarning(const std::string& character, const std::string& kind);

// What speaks against the name, each as one short text: 读音近似“肚子疼”, “谁”字义不佳（代词）. Empty
// when nothing is known against it.
std::vector<std::string> nameWarnings(const NameSoundData& data, const std::vector<CharacterSound>& sounds,
                                      size_t familyCount);

// One thing the program says about how a name sounds and reads, in the order it says them: each
// character's reading where it is not plain (a surname reading, another reading in use, none in the
// data), the flat-sound note, the warnings, then the given-name characters that are rare or hard to
// type, each character once; or, when the data file lacks the tables of the checks, a note that says
// so. The report and the command line print these same texts.
struct SoundNote {
    enum class Kind { Reading, Flat, Warning, Rare, HardToType, DataLacking };
    Kind kind;
    std::string text;  // GBK, as the command line prints it
};
std::vector<SoundNote> soundNotes(const NameSoundData& data, const std::vector<CharacterSound>& sounds,
                                  size_t familyCount);

// The warnings joined by "；" (the list's tooltip and the command line's note).
std::string joinWarnings(const std::vector<std::string>& warnings);

}  // namespace lumivo
