#include "sound/homophones.h"

#include "refdata/reference_store.h"
#include "refdata/schema.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

std::string keyOf(const std::vector<Syllable>& syllables, size_t start, size_t length) {
    std::string key;
    for (size_t i = start; i < start + length; ++i) {
        if (i > start) key.push_back(' ');
        key += syllables[i].plain;
    }
    return key;
}

bool tonesAgree(const HomophoneEntry& entry, const std::vector<Syllable>& name, size_t start) {
    for (size_t i = 0; i < entry.syllables.size(); ++i) {
        int wanted = entry.syllables[i].tone;
        if (wanted != 0 && name[start + i].tone != wanted) return false;
    }
    return true;
}

}  // namespace

HomophoneMatcher::HomophoneMatcher(std::vector<HomophoneEntry> entries) : entries_(std::move(entries)) {
    for (size_t i = 0; i < entries_.size(); ++i)
        byKey_.emplace(keyOf(entries_[i].syllables, 0, entries_[i].syllables.size()), i);
}

HomophoneMatcher HomophoneMatcher::load(ReferenceStore& store) {
    std::vector<HomophoneEntry> entries;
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
            if (space > start) {
                auto s = parseNumberedSyllable(std::string_view(pinyin).substr(start, space - start));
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
    if (byKey_.empty()) return hits;
    for (size_t start = 0; start < name.size(); ++start) {
        for (size_t length : {size_t{3}, size_t{2}}) {
            if (start + length > name.size()) continue;
            bool readable = true;
            for (size_t i = start; i < start + length; ++i) readable = readable && !name[i].plain.empty();
            if (!readable) continue;
            auto [first, last] = byKey_.equal_range(keyOf(name, start, length));
            for (auto it = first; it != last; ++it) {
                const HomophoneEntry& e = entries_[it->second];
                if (tonesAgree(e, name, start)) {
                    hits.push_back({&e, start, length});
                    break;  // one word per run is enough to warn
                }
            }
        }
    }
    return hits;
}

std::string homophoneWarning(const HomophoneEntry& entry) {
    return "读音近似“"_gbk + entry.word + "”"_gbk;
}

}  // namespace lumivo
