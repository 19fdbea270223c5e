/*
 * Screens given names against one family name. The constructor reads the family name's sounds once
 * and keeps their homophone codes, tones and finals. codesOf fills fixed arrays from per-code
 * facts when the family name has at most two characters and the given name is up to four two-byte
 * characters. verdictOn and warningsOn then run the unfit check and the homophone match on those
 * codes. Any other name goes the text way through soundsOf, nameWarnings and flatToneNote. noteOn
 * builds texts only after verdictOn reports a warning.
 */
#include "sound/name_screen.h"

#include <algorithm>

#include "refdata/character_rows.h"
#include "text/characters.h"

namespace lumivo {
namespace {

// The GBK code of a two-byte character (lead byte above 122), 0 for anything else.
uint16_t twoByteCode(std::string_view text, size_t pos) {
    // The second byte must exist, so a lone lead byte at the end gives 0, and so does a lead byte
    // of 122 or less.
    if (pos + 1 >= text.size() || static_cast<unsigned char>(text[pos]) <= 122) return 0;
    return static_cast<uint16_t>(static_cast<unsigned char>(text[pos]) << 8 |
                                 static_cast<unsigned char>(text[pos + 1]));
}

}  // namespace

NameScreen::NameScreen(ReferenceStore& store, const std::string& familyName)
    : store_(store),
      shared_(NameSoundData::shared(store)),
      data_(*shared_),
      table_(CharacterSoundTable::shared(store)) {
    family_ = nameSounds(store_, data_, familyName, "");
    for (const CharacterSound& c : family_) {
        familySyllables_.push_back(data_.homophones().codeOf(c.syllable.plain));
        // The tone is 0 without a reading, as in SoundFacts, so family and given-name tones
        // compare alike.
        familyTones_.push_back(c.syllable.plain.empty() ? 0 : static_cast<uint8_t>(c.syllable.tone));
        // The finals come from the shared table's numbering, so a family final compares directly
        // with a given-name final.
        familyFinals_.push_back(table_->finalCode(c.syllable));
    }
    if (!family_.empty()) familyPlain_ = table_->plainCode(family_.back().syllable);
}

void NameScreen::prefetch(const std::vector<std::string>& characters) {
    table_->prefetch(characters);
}

const CharacterSound& NameScreen::soundOf(const std::string& character) {
    // Two-byte characters go through the shared table; any other text, including two bytes whose
    // lead is 122 or less, is cached per screen in given_.
    if (character.size() == 2)
        if (const uint16_t code = twoByteCode(character, 0)) return factsOf(code).sound;
    auto it = given_.find(character);
    if (it != given_.end()) return it->second;
    std::optional<CharacterRow> row = lookupCharacterRow(store_, character);
    // A character with no row gets an empty reading list.
    return given_.emplace(character, characterSound(character, row ? row->pinyin2 : std::string()))
        .first->second;
}

std::vector<CharacterSound> NameScreen::soundsOf(std::string_view givenName) {
    // The family characters come first, matching the start index family_.size() that the checks
    // are given.
    std::vector<CharacterSound> sounds = family_;
    for (const std::string& c : splitCharacters(givenName)) sounds.push_back(soundOf(c));
    return sounds;
}

std::string NameScreen::noteOn(std::string_view givenName) {
    // Only warnings make the note; a name that merely reads flat gets "".
    if (!verdictOn(givenName).warned) return {};
    return joinWarnings(warningsOn(givenName));
}

SoundFindings NameScreen::findingsOn(std::string_view givenName) {
    const std::vector<CharacterSound> sounds = soundsOf(givenName);
    return {nameWarnings(data_, sounds, family_.size()), flatToneNote(sounds, family_.size())};
}

std::vector<std::string> NameScreen::warningsOn(std::string_view givenName) {
    NameCodes c;
    if (!codesOf(givenName, c)) return nameWarnings(data_, soundsOf(givenName), family_.size());
    std::vector<std::string> out;
    data_.homophones().matchCodes(c.syllables, c.tones, c.count, [&](const HomophoneHit& hit) {
        std::string text = homophoneWarning(*hit.entry);
        // The same word can hit at several runs, but it is listed once, in order of first hit.
        if (std::find(out.begin(), out.end(), text) == out.end()) out.push_back(std::move(text));
        return true;
    });
    for (size_t i = family_.size(); i < c.count; ++i) {
        if (!c.unfit[i]) continue;
        // codesOf succeeded, so every given character is two bytes: with one family character, i =
        // 2 is byte offset 2, the second given character.
        const std::string character(givenName.substr(2 * (i - family_.size()), 2));
        // The unfit flag comes from the cached facts, but the warning needs the kind's text, which
        // is looked up again here.
        if (const std::string* kind = data_.unfitKind(character)) out.push_back(unfitWarning(character, *kind));
    }
    return out;
}

bool NameScreen::codesOf(std::string_view givenName, NameCodes& out) {
    const size_t familyCount = family_.size();
    // The arrays hold kMostGiven + 2 = 6 syllables.
    if (familyCount > 2) return false;
    for (size_t i = 0; i < familyCount; ++i) {
        out.syllables[i] = familySyllables_[i];
        out.tones[i] = familyTones_[i];
        out.finals[i] = familyFinals_[i];
    }
    out.count = familyCount;
    for (size_t pos = 0; pos < givenName.size(); pos += 2) {
        const uint16_t code = twoByteCode(givenName, pos);
        // Checked before writing: a fifth given character would overrun the arrays, and an
        // odd-length name gives code 0 at its last byte (5 bytes: pos 4, pos+1 = 5 is out of
        // range).
        if (code == 0 || out.count == familyCount + kMostGiven) return false;
        const ListFacts& f = listFactsOf(code);
        out.syllables[out.count] = f.syllable;
        out.tones[out.count] = f.tone;
        out.finals[out.count] = f.final;
        out.unfit[out.count] = f.unfit;
        ++out.count;
    }
    return true;
}

SoundVerdict NameScreen::verdictOn(std::string_view givenName) {
    NameCodes c;
    if (!codesOf(givenName, c)) {
        const SoundFindings found = findingsOn(givenName);
        return {!found.warnings.empty(), !found.flatTone.empty()};
    }
    SoundVerdict v;
    // The unfit flags are read first; the homophone match runs only when none of them is set.
    for (size_t i = family_.size(); i < c.count; ++i) v.warned = v.warned || c.unfit[i];
    if (!v.warned)
        data_.homophones().matchCodes(c.syllables, c.tones, c.count, [&](const HomophoneHit&) {
            v.warned = true;
            // Returning false stops the match at the first hit, because the verdict needs only
            // one.
            return false;
        });
    const size_t familyCount = family_.size();
    const Flatness flat = flatnessOf(
        c.count, familyCount, [&](size_t i) { return c.tones[i]; },
        [&](size_t i) { return c.finals[i] == c.finals[familyCount - 1]; });
    v.flat = flat.kind != Flatness::Kind::None;
    return v;
}

}  // namespace lumivo
