#pragma once
// The sound of every given-name character a run meets, as the lists check it: its reading and the
// small codes the checks compare (its syllable as the homophone words know it, its plain syllable, its
// final, its tone) and whether its meaning is unfit. Kept with the store and shared by every run, so
// that a character is looked up once while the store is open, not once per run; any thread may ask.
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sound/name_sound.h"

namespace lumivo {

class NameSoundData;
class ReferenceStore;

struct SoundFacts {
    CharacterSound sound;
    uint16_t syllable = 0;  // the homophone words' code of its plain form; 0 when no word holds it
    uint16_t plain = 0;     // its plain form among the forms met so far; 0 without a reading
    uint16_t final = 0;     // its final among the finals met so far; 0 without a reading
    uint8_t tone = 0;       // 0 without a reading
    bool unfit = false;     // a character of unfit meaning
};

class CharacterSoundTable {
  public:
    CharacterSoundTable(ReferenceStore& store, std::shared_ptr<const NameSoundData> data);
    // The store's own, made on first use and again after its contents change.
    static std::shared_ptr<const CharacterSoundTable> shared(ReferenceStore& store);

    // The facts of a two-byte character by its GBK code (lead byte above 122), read from the store
    // the first time it is asked for. The reference stays good as long as the table.
    const SoundFacts& of(uint16_t code) const {
        if (const SoundFacts* known = byCode_[code].load(std::memory_order_acquire)) return *known;
        return learn(code);
    }
    // Reads together the characters (GBK) not yet known: a few queries instead of one per character.
    void prefetch(const std::vector<std::string>& characters) const;

    // The codes this table gives a plain syllable and a final (for the family name's characters, whose
    // readings are their own); 0 for an empty syllable.
    uint16_t plainCode(const Syllable& syllable) const;
    uint16_t finalCode(const Syllable& syllable) const;

  private:
    const SoundFacts& learn(uint16_t code) const;
    // With learning_ held.
    const SoundFacts& add(uint16_t code, std::string character, std::string_view readingList) const;
    uint16_t codeAmong(std::unordered_map<std::string, uint16_t>& codes, std::string key) const;

    ReferenceStore& store_;
    std::shared_ptr<const NameSoundData> data_;
    // Readers take a published entry without a lock; what is still missing is learnt under the lock.
    mutable std::mutex learning_;
    std::unique_ptr<std::atomic<const SoundFacts*>[]> byCode_;
    mutable std::deque<SoundFacts> facts_;  // never moves what it holds
    mutable std::unordered_map<std::string, uint16_t> plains_, finals_;
};

}  // namespace lumivo
