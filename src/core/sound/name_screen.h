#pragma once
// The sound and meaning check of the generated names of one family name: why a given name may not
// suit (a homophone, a character of unfit meaning), with each character's reading looked up once.
// A generation job marks its rows with it, and skips such names when the user asks.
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

class NameScreen {
  public:
    NameScreen(ReferenceStore& store, const std::string& familyName);

    // The warnings joined ("读音近似“肚子疼”；“谁”字义不佳（代词）"), or "" when nothing is known
    // against the name.
    std::string noteOn(std::string_view givenName);
    bool suits(std::string_view givenName) { return noteOn(givenName).empty(); }
    SoundFindings findingsOn(std::string_view givenName);

    // The family name's characters as the name reads them, and one given-name character's sound (GBK),
    // each looked up once.
    const std::vector<CharacterSound>& familySounds() const { return family_; }
    const CharacterSound& soundOf(const std::string& character);

  private:
    std::vector<CharacterSound> soundsOf(std::string_view givenName);

    ReferenceStore& store_;
    NameSoundData data_;
    std::vector<CharacterSound> family_;
    std::unordered_map<std::string, CharacterSound> given_;
};

}  // namespace lumivo
