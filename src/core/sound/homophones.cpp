/*
 * Builds the homophone matcher from the rows of ND_谐音 and matches names against it. The
 * constructor numbers each distinct plain syllable from 1 in the order it first appears, packs a
 * word's codes 16 bits each into a 64-bit key, and lists entry indexes under that key in table
 * order. It also sets a bit in wordStarts_ for the first two codes of each key, which lets
 * matchCodes skip most runs. match() turns a name's syllables into codes and tones and collects
 * every hit.
 */
#include "sound/homophones.h"

#include "refdata/reference_store.h"
#include "refdata/schema.h"
#include "text/gbk_literal.h"

namespace lumivo {

HomophoneMatcher::HomophoneMatcher(std::vector<HomophoneEntry> entries) : entries_(std::move(entries)) {
    // Words that sound alike but for their tones share a key; the first in the table that agrees
    // in tone is the one named.
    for (size_t i = 0; i < entries_.size(); ++i) {
        // A word whose syllables have codes 3, 7 gets the key 3<<16|7; with a third syllable of
        // code 2 it gets 3<<32|7<<16|2.
        uint64_t key = 0;
        for (const Syllable& s : entries_[i].syllables) {
            auto [at, fresh] = codes_.try_emplace(s.plain, static_cast<uint16_t>(codes_.size() + 1));
            key = key << 16 | at->second;
        }
        byCodes_[key].push_back(static_cast<uint32_t>(i));
    }
    for (const auto& [key, entries] : byCodes_) {
        // The first two codes of a word of two (key: a, b) or of three (a, b, c) syllables.
        const size_t syllables = entries_[entries.front()].syllables.size();
        // load only keeps words of two or three syllables, but the constructor can be given
        // others.
        if (syllables != 2 && syllables != 3) continue;  // runs of two or three are all that is matched
        // For three syllables the third code is shifted off: (3, 7, 2) >> 16 leaves (3, 7); for
        // two syllables the shift is 0.
        const uint64_t firstTwo = key >> (16 * (syllables - 2));
        const size_t slot = startSlot(static_cast<uint16_t>(firstTwo >> 16), static_cast<uint16_t>(firstTwo));
        wordStarts_[slot >> 6] |= uint64_t{1} << (slot & 63);
    }
}

uint16_t HomophoneMatcher::codeOf(std::string_view plain) const {
    if (plain.empty()) return 0;
    auto it = codes_.find(std::string(plain));
    return it == codes_.end() ? 0 : it->second;
}

HomophoneMatcher HomophoneMatcher::load(ReferenceStore& store) {
    std::vector<HomophoneEntry> entries;
    // Ordering by Id keeps the table order that decides which word is named among those sharing a
    // key.
    store.forEachRow("select * from ND_谐音 order by Id"_gbk, {}, [&](const Statement& row) {
        HomophoneEntry e;
        e.word = row.text(homophone::kWord);
        e.kind = row.text(homophone::kKind);
        const std::string pinyin = row.text(homophone::kPinyin);
        size_t start = 0;
        bool readable = true;
        while (start < pinyin.size()) {
            size_t space = pinyin.find(' ', start);
            if (space == std::string::npos) space = pinyin.size();
            // Repeated or trailing spaces give empty pieces, and those are skipped.
            if (space > start) {
                auto s = parseNumberedSyllable(std::string_view(pinyin).substr(start, space - start));
                // One unreadable syllable drops the whole word, not just that syllable.
                if (!s)
                    readable = false;
                else
                    e.syllables.push_back(*s);
            }
            start = space + 1;
        }
        if (readable && e.syllables.size() >= 2 && e.syllables.size() <= 3) entries.push_back(std::move(e));
    });
    return HomophoneMatcher(std::move(entries));
}

std::vector<HomophoneHit> HomophoneMatcher::match(const std::vector<Syllable>& name) const {
    std::vector<HomophoneHit> hits;
    if (entries_.empty()) return hits;
    std::vector<uint16_t> codes;
    std::vector<uint8_t> tones;
    for (const Syllable& s : name) {
        // A plain form that no word holds gets code 0, and startsWord and the third-code check
        // reject 0, so no run that includes that syllable can match.
        codes.push_back(codeOf(s.plain));
        tones.push_back(static_cast<uint8_t>(s.tone));
    }
    matchCodes(codes.data(), tones.data(), codes.size(), [&](const HomophoneHit& hit) {
        hits.push_back(hit);
        return true;
    });
    return hits;
}

std::string homophoneWarning(const HomophoneEntry& entry) {
    return "读音近似“"_gbk + entry.word + "”"_gbk;
}

}  // namespace lumivo
