#pragma once
// The sound and meaning check of the generated names of one family name: why a given name may not
// suit (a homophone, a character of unfit meaning), with each character's reading looked up once.
// A generation job marks its rows with it, and skips such names when the user asks. What a list needs
// of a name is decided from facts kept per character code (its syllable as a code, its tone, its
// final, whether it is unfit), so that a listed name costs a few array reads; the texts are made only
// for a name that has something against it.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sound/name_sound.h"
#include "sound/sound_data.h"

namespace lumivo {

class ReferenceStore;

// What is known against a given name from its sound: the warnings (谐音, 字义) and the note when the
// full name reads flat.
struct SoundFindings {
    std::vector<std::string> warnings;
    std::string flatTone;
};

// The same, as a list needs it: whether there is any warning, and whether the name reads flat.
struct SoundVerdict {
    bool warned = false;
    bool flat = false;
};

class NameScreen {
  public:
    NameScreen(ReferenceStore& store, const std::string& familyName);

    // The warnings joined ("读音近似“肚子疼”；“谁”字义不佳（代词）"), or "" when nothing is known
    // against the name.
    std::string noteOn(std::string_view givenName);
    bool suits(std::string_view givenName) { return noteOn(givenName).empty(); }
    SoundFindings findingsOn(std::string_view givenName);
    // What findingsOn would find, without its texts.
    SoundVerdict verdictOn(std::string_view givenName);

    // Looks up together the characters (GBK) of names still to come.
    void prefetch(const std::vector<std::string>& characters);
    const NameSoundData& soundData() const { return data_; }

    // The family name's characters as the name reads them, and one given-name character's sound (GBK),
    // each looked up once.
    const std::vector<CharacterSound>& familySounds() const { return family_; }
    const CharacterSound& soundOf(const std::string& character);

  private:
    // What the checks read of one given-name character.
    struct Facts {
        uint16_t syllable = 0;  // its plain form's homophone code; 0 when no word holds it
        uint8_t tone = 0;       // 0 without a reading
        bool unfit = false;
        uint16_t final = 0;  // the code of its final among the finals met so far
        uint32_t sound = 0;  // into sounds_
    };
    static constexpr size_t kMostGiven = 4;

    const Facts& factsOf(uint16_t code);
    void learn(uint16_t code, const std::string& character, std::string_view readingList);
    uint16_t finalCode(const Syllable& syllable);
    std::vector<CharacterSound> soundsOf(std::string_view givenName);

    ReferenceStore& store_;
    NameSoundData data_;
    std::vector<CharacterSound> family_;
    std::vector<uint16_t> familySyllables_, familyFinals_;
    std::vector<uint8_t> familyTones_;
    std::vector<uint32_t> known_;  // by GBK code: index + 1 into facts_, 0 until looked up
    std::vector<Facts> facts_;
    std::vector<CharacterSound> sounds_;
    std::unordered_map<std::string, uint16_t> finals_;
    std::unordered_map<std::string, CharacterSound> given_;  // characters that are not two bytes
};

}  // namespace lumivo
