#pragma once
// The words a name should not sound like, and the match of a full name's syllables against them:
// every run of two or three consecutive syllables is compared without tones, and with the tone of each
// syllable the table marks.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sound/syllable.h"

namespace lumivo {

class ReferenceStore;

struct HomophoneEntry {
    std::string word;                 // GBK: 肚子疼
    std::vector<Syllable> syllables;  // two or three; tone 0 = any tone
    std::string kind;                 // GBK: 不吉 疾病 粗俗 贬义 可笑
};

struct HomophoneHit {
    const HomophoneEntry* entry = nullptr;
    size_t start = 0;  // the first syllable of the name that the word covers
    size_t length = 0;
};

class HomophoneMatcher {
  public:
    HomophoneMatcher() = default;
    explicit HomophoneMatcher(std::vector<HomophoneEntry> entries);

    // The rows of ND_谐音; lines whose pinyin the program cannot read are left out (the builder
    // refuses such lines, so none should be there).
    static HomophoneMatcher load(ReferenceStore& store);

    // The words that some run of `name` sounds like, by the run's start, the longer run first at the
    // same start. A syllable with an empty plain form (a character without a reading) matches nothing.
    std::vector<HomophoneHit> match(const std::vector<Syllable>& name) const;

    // The same match over syllable codes, for names checked by the thousand: a name's syllables as
    // the codes of their plain forms (codeOf) and their tones. `hit` is called with each hit in the
    // order match gives them; it returns false to stop.
    uint16_t codeOf(std::string_view plain) const;  // 0: a form no word holds, or the empty form
    template <typename Hit>
    void matchCodes(const uint16_t* codes, const uint8_t* tones, size_t count, Hit&& hit) const {
        for (size_t start = 0; start + 2 <= count; ++start) {
            // Most runs start no word at all: told by one bit, without the hash lookup.
            if (!startsWord(codes[start], codes[start + 1])) continue;
            for (size_t length = std::min<size_t>(3, count - start); length >= 2; --length) {
                if (length == 3 && codes[start + 2] == 0) continue;
                uint64_t key = 0;
                for (size_t i = start; i < start + length; ++i) key = key << 16 | codes[i];
                auto found = byCodes_.find(key);
                if (found == byCodes_.end()) continue;
                for (uint32_t index : found->second) {
                    const HomophoneEntry& e = entries_[index];
                    if (tonesAgree(e, tones + start)) {
                        if (!hit(HomophoneHit{&e, start, length})) return;
                        break;  // one word per run is enough to warn
                    }
                }
            }
        }
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

  private:
    // A bit per slot of two syllables: set where some word begins with two syllables of the slot. A
    // few hundred words in 16,384 slots (2 KB, always in the cache): a run that starts a word finds
    // its bit set; one in twenty that does not finds it set too and is told so by the lookup.
    static constexpr int kStartBits = 14;
    static size_t startSlot(uint16_t first, uint16_t second) {
        return ((uint32_t(first) << 16 | second) * 0x9E3779B1u) >> (32 - kStartBits);
    }
    bool startsWord(uint16_t first, uint16_t second) const {
        const size_t slot = startSlot(first, second);
        return first != 0 && second != 0 && (wordStarts_[slot >> 6] >> (slot & 63) & 1);
    }
    static bool tonesAgree(const HomophoneEntry& entry, const uint8_t* tones) {
        for (size_t i = 0; i < entry.syllables.size(); ++i)
            if (entry.syllables[i].tone != 0 && tones[i] != entry.syllables[i].tone) return false;
        return true;
    }

    std::vector<HomophoneEntry> entries_;
    std::unordered_map<std::string, uint16_t> codes_;              // plain form -> code, from 1
    std::unordered_map<uint64_t, std::vector<uint32_t>> byCodes_;  // the codes of a run -> entries
    std::vector<uint64_t> wordStarts_ = std::vector<uint64_t>(size_t{1} << (kStartBits - 6));
};

// The warning of a hit as the report and the lists show it: 读音近似“肚子疼”.
std::string homophoneWarning(const HomophoneEntry& entry);

}  // namespace lumivo
