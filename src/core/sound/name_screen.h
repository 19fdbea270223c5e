#pragma once
// The sound and meaning check of the generated names of one family name: why a given name may not
// suit (a homophone, a character of unfit meaning), with each character's reading looked up once.
// A generation job marks its rows with it, and skips such names when the user asks. What a list needs
// of a name is decided from facts kept per character code (its syllable as a code, its tone, its
// final, whether it is unfit), so that a listed name costs a few array reads; the texts are made only
// for a name that has something against it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sound/character_sounds.h"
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
    // Its warnings alone.
    std::vector<std::string> warningsOn(std::string_view givenName);
    // What findingsOn would find, without its texts.
    SoundVerdict verdictOn(std::string_view givenName);

    // Looks up together the characters (GBK) of names still to come.
    void prefetch(const std::vector<std::string>& characters);
    const NameSoundData& soundData() const { return data_; }
    const std::shared_ptr<const NameSoundData>& sharedSoundData() const { return shared_; }

    // The family name's characters as the name reads them, and one given-name character's sound (GBK),
    // each looked up once.
    const std::vector<CharacterSound>& familySounds() const { return family_; }
    const CharacterSound& soundOf(const std::string& character);

    // What the checks know of a two-byte given-name character by its GBK code, and the code the
    // table gives the family name's last plain syllable (0 without a reading).
    const SoundFacts& factsOf(uint16_t code) const { return table_->of(code); }
    uint16_t familyPlainCode() const { return familyPlain_; }

    // The part of those facts a list reads, packed in eight bytes and kept by this screen, so that a
    // listed name reads one small word per character.
    struct ListFacts {
        uint16_t syllable = 0, final = 0, plain = 0;
        uint8_t tone = 0;
        bool unfit = false;
    };
    const ListFacts& listFactsOf(uint16_t code) {
        if (listFacts_.empty()) {
            listFacts_.resize(65536);
            listFactsKnown_.resize(65536);
        }
        if (!listFactsKnown_[code]) {
            const SoundFacts& f = factsOf(code);
            listFacts_[code] = {f.syllable, f.final, f.plain, f.tone, f.unfit};
            listFactsKnown_[code] = true;
        }
        return listFacts_[code];
    }

  private:
    static constexpr size_t kMostGiven = 4;

    std::vector<CharacterSound> soundsOf(std::string_view givenName);
    // The family's syllables, then the given name's, as codes: the runs nameWarnings and flatToneNote
    // read. False for a name they cannot be read from (a family name of more than two characters, a
    // given name of more than four or with a character that is not two bytes): such a name is read
    // from its texts.
    struct NameCodes {
        uint16_t syllables[kMostGiven + 2]{}, finals[kMostGiven + 2]{};
        uint8_t tones[kMostGiven + 2]{};
        bool unfit[kMostGiven + 2]{};
        size_t count = 0;
    };
    bool codesOf(std::string_view givenName, NameCodes& out);

    ReferenceStore& store_;
    std::shared_ptr<const NameSoundData> shared_;
    const NameSoundData& data_;
    std::shared_ptr<const CharacterSoundTable> table_;
    std::vector<CharacterSound> family_;
    std::vector<uint16_t> familySyllables_, familyFinals_;
    std::vector<uint8_t> familyTones_;
    uint16_t familyPlain_ = 0;
    std::unordered_map<std::string, CharacterSound> given_;  // characters that are not two bytes
    std::vector<ListFacts> listFacts_;    // by code, made on first use
    std::vector<bool> listFactsKnown_;
};

}  // namespace lumivo
