#pragma once
// The words a name should not sound like, and the match of a full name's syllables against them:
// every run of two or three consecutive syllables is compared without tones, and with the tone of each
// syllable the table marks.
#include <cstddef>
#include <string>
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

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

  private:
    std::vector<HomophoneEntry> entries_;
    std::unordered_multimap<std::string, size_t> byKey_;  // "du zi teng" -> entry
};

// The warning of a hit as the report and the lists show it: 读音近似“肚子疼”.
std::string homophoneWarning(const HomophoneEntry& entry);

}  // namespace lumivo
