/*
 * Maps every 16-bit GBK code to the sound facts of its character, filling the map only as codes
 * are asked for, with one table per store that all runs share. of() reads byCode_ without a lock,
 * and a miss goes to learn(), which checks again under learning_ and lets add() build the entry in
 * facts_ and publish its address. prefetch() collects the characters still unknown and reads their
 * readings in one batch. plains_ and finals_ number forms in the order they are first seen, and
 * plainCode and finalCode number family-name syllables from the same maps, so equal codes mean
 * equal forms within one table.
 */
#include "sound/character_sounds.h"

#include "refdata/character_rows.h"
#include "refdata/reference_store.h"
#include "sound/sound_data.h"

namespace lumivo {
namespace {

// One slot for each possible 16-bit code, so a code indexes byCode_ directly.
constexpr size_t kCodes = 65536;

// A lead byte above 122 marks the first of two bytes; a code of 0x41xx has lead 65 and is not a
// two-byte code.
bool isTwoByteCode(uint16_t code) {
    return (code >> 8) > 122;
}

std::string characterOf(uint16_t code) {
    return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

}  // namespace

// make_unique of an array value-initializes it, so every slot starts null, meaning no code is
// known yet.
CharacterSoundTable::CharacterSoundTable(ReferenceStore& store, std::shared_ptr<const NameSoundData> data)
    : store_(store),
      data_(std::move(data)),
      byCode_(std::make_unique<std::atomic<const SoundFacts*>[]>(kCodes)) {}

std::shared_ptr<const CharacterSoundTable> CharacterSoundTable::shared(ReferenceStore& store) {
    return store.derived<CharacterSoundTable>([](ReferenceStore& s) {
        return std::make_shared<const CharacterSoundTable>(s, NameSoundData::shared(s));
    });
}

// A key already in the map keeps its code, and a new key gets size()+1, so codes start at 1 and 0
// stays free for "no reading": "a", "b", "a" get 1, 2, 1.
uint16_t CharacterSoundTable::codeAmong(std::unordered_map<std::string, uint16_t>& codes,
                                        std::string key) const {
    return codes.try_emplace(std::move(key), static_cast<uint16_t>(codes.size() + 1)).first->second;
}

uint16_t CharacterSoundTable::plainCode(const Syllable& syllable) const {
    if (syllable.plain.empty()) return 0;
    // plains_ is also written by add() under the same lock.
    std::lock_guard hold(learning_);
    return codeAmong(plains_, syllable.plain);
}

uint16_t CharacterSoundTable::finalCode(const Syllable& syllable) const {
    if (syllable.plain.empty()) return 0;
    std::lock_guard hold(learning_);
    return codeAmong(finals_, syllableFinal(syllable.plain));
}

const SoundFacts& CharacterSoundTable::add(uint16_t code, std::string character,
                                           std::string_view readingList) const {
    // The deque's element stays where it is when later entries are added, so the reference that
    // add returns and the pointer in byCode_ stay valid.
    SoundFacts& f = facts_.emplace_back();
    f.sound = characterSound(std::move(character), readingList);
    const Syllable& s = f.sound.syllable;
    f.syllable = data_->homophones().codeOf(s.plain);
    f.tone = s.plain.empty() ? 0 : static_cast<uint8_t>(s.tone);
    f.unfit = data_->unfitKind(f.sound.character) != nullptr;
    if (!s.plain.empty()) {
        f.plain = codeAmong(plains_, s.plain);
        f.final = codeAmong(finals_, syllableFinal(s.plain));
    }
    // Stored only after every field is set; the release pairs with the acquire in of(), so a
    // reader that sees the pointer also sees the filled facts.
    byCode_[code].store(&f, std::memory_order_release);
    return f;
}

const SoundFacts& CharacterSoundTable::learn(uint16_t code) const {
    std::lock_guard hold(learning_);
    // Another thread may have learnt this code between of()'s lockless load and taking the lock.
    if (const SoundFacts* known = byCode_[code].load(std::memory_order_acquire)) return *known;
    std::string character = characterOf(code);
    // A code that is not two-byte gets an empty reading list, so its tone, plain and final stay 0.
    const std::string readings = isTwoByteCode(code) ? lookupReadingLists(store_, {character}).front() : "";
    return add(code, std::move(character), readings);
}

void CharacterSoundTable::prefetch(const std::vector<std::string>& characters) const {
    auto unknown = [&] {
        std::vector<std::string> out;
        for (const std::string& c : characters) {
            if (c.size() != 2) continue;
            const auto code = static_cast<uint16_t>(static_cast<unsigned char>(c[0]) << 8 |
                                                    static_cast<unsigned char>(c[1]));
            if (isTwoByteCode(code) && byCode_[code].load(std::memory_order_acquire) == nullptr)
                out.push_back(c);
        }
        return out;
    };
    // The first pass runs without the lock so that the usual case pays nothing more.
    if (unknown().empty()) return;  // the usual case once the store has served a run
    std::lock_guard hold(learning_);
    // Recomputed under the lock, because other threads may have learnt some of these in between.
    const std::vector<std::string> missing = unknown();
    // readings is indexed alongside missing below, one reading list per character.
    const std::vector<std::string> readings = lookupReadingLists(store_, missing);
    for (size_t i = 0; i < missing.size(); ++i) {
        const auto code = static_cast<uint16_t>(static_cast<unsigned char>(missing[i][0]) << 8 |
                                                static_cast<unsigned char>(missing[i][1]));
        // Relaxed is enough because every store happens under this lock. A character listed twice
        // in `characters` is added only once, because the second copy finds the first already
        // published.
        if (byCode_[code].load(std::memory_order_relaxed) == nullptr) add(code, missing[i], readings[i]);
    }
}

}  // namespace lumivo
