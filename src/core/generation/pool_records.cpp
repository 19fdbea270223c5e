/*
 * Builds the records of a pool of characters in pool order. Each character of the built-in
 * pet-name set is copied from a table obtained through the store's derived cache and indexed by
 * two-byte code. Only the remaining characters go to one batched lookupCharRecords call, and its
 * results are written back to their pool positions.
 */
#include "generation/pool_records.h"

#include <cstdint>

#include "generation/builtin_lists.h"
#include "rating/rating_data.h"
#include "refdata/reference_store.h"
#include "text/characters.h"

namespace lumivo {
namespace {

// The records of every character of the built-in sets, by the character's two-byte GBK code.
class BuiltinRecords {
  public:
    static BuiltinRecords load(ReferenceStore& store) {
        BuiltinRecords r;
        // The table holds only the characters of the PetNameChars list; any other character misses
        // here and is looked up in the store by poolRecords.
        r.records_ = lookupCharRecords(store, splitCharacters(builtinList(BuiltinList::PetNameChars)));
        r.index_.assign(65536, kNone);
        // Each record is filed under its code; when a character repeats in the list, the later
        // record overwrites the slot.
        for (size_t i = 0; i < r.records_.size(); ++i)
            if (const uint16_t code = RatingData::codeOf(r.records_[i].character); code != 0)
                r.index_[code] = static_cast<int32_t>(i);
        return r;
    }

    const CharRecord* find(const std::string& character) const {
        const uint16_t code = RatingData::codeOf(character);
        // A code of 0 cannot be indexed, so such a character returns nullptr and falls through to
        // the store lookup.
        if (code == 0 || index_[code] == kNone) return nullptr;
        return &records_[static_cast<size_t>(index_[code])];
    }

  private:
    static constexpr int32_t kNone = -1;

    std::vector<CharRecord> records_;
    std::vector<int32_t> index_;
};

}  // namespace

std::vector<CharRecord> poolRecords(ReferenceStore& store, const std::vector<std::string>& pool) {
    const std::shared_ptr<const BuiltinRecords> builtin = store.derived<BuiltinRecords>(&BuiltinRecords::load);
    std::vector<CharRecord> records(pool.size());
    std::vector<std::string> others;
    std::vector<size_t> at;
    // Unknown characters are gathered with their pool positions: for a pool {A, X, B, Y} where X
    // and Y miss, others is {X, Y} and at is {1, 3}, so looked[k] lands in slot at[k].
    for (size_t i = 0; i < pool.size(); ++i) {
        if (const CharRecord* known = builtin->find(pool[i])) {
            records[i] = *known;
        } else {
            others.push_back(pool[i]);
            at.push_back(i);
        }
    }
    // A pool made wholly of built-in characters makes no store query at all.
    if (!others.empty()) {
        std::vector<CharRecord> looked = lookupCharRecords(store, others);
        for (size_t k = 0; k < looked.size(); ++k) records[at[k]] = std::move(looked[k]);
    }
    return records;
}

}  // namespace lumivo
