#include "sound/name_screen.h"

#include "refdata/character_rows.h"
#include "text/characters.h"

namespace lumivo {

NameScreen::NameScreen(ReferenceStore& store, const std::string& familyName)
    : store_(store), data_(NameSoundData::load(store)) {
    family_ = nameSounds(store_, data_, familyName, "");
}

const CharacterSound& NameScreen::soundOf(const std::string& character) {
    auto it = given_.find(character);
    if (it != given_.end()) return it->second;
    std::optional<CharacterRow> row = lookupCharacterRow(store_, character);
    return given_.emplace(character, characterSound(character, row ? row->pinyin2 : std::string()))
        .first->second;
}

std::vector<CharacterSound> NameScreen::soundsOf(std::string_view givenName) {
    std::vector<CharacterSound> sounds = family_;
    for (const std::string& c : splitCharacters(givenName)) sounds.push_back(soundOf(c));
    return sounds;
}

std::string NameScreen::noteOn(std::string_view givenName) {
    return joinWarnings(nameWarnings(data_, soundsOf(givenName), family_.size()));
}

SoundFindings NameScreen::findingsOn(std::string_view givenName) {
    const std::vector<CharacterSound> sounds = soundsOf(givenName);
    return {nameWarnings(data_, sounds, family_.size()), flatToneNote(sounds, family_.size())};
}

}  // namespace lumivo
