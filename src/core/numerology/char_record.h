#pragma once
// What the numerology needs of one character, and the ordered cache of such records that a job builds.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lumivo {

class ReferenceStore;

struct CharRecord {
    std::string character;  // GBK, the looked-up character itself
    int32_t simplifiedStrokes = 0;
    int32_t traditionalStrokes = 0;  // the numerology number
    std::string element;             // 金 木 水 火 土, or empty
};

// A character can go into a name only with an element and a simplified stroke count: every mode, the
// search of the classics and the report go by this.
inline bool usable(const CharRecord& record) {
    return !record.element.empty() && record.simplifiedStrokes != 0;
}

// Looks the character up in ND_CNWord. A character without a row gives 0, 0 and an empty element;
// `found` tells the two apart.
CharRecord lookupCharRecord(ReferenceStore& store, std::string_view character, bool* found = nullptr);

// The records of many characters at once (the same records lookupCharRecord gives), in order: a pool of
// thousands of characters costs a few queries instead of thousands.
std::vector<CharRecord> lookupCharRecords(ReferenceStore& store, const std::vector<std::string>& characters);

// The same for a character of a family name: its numerology count is that of its surname form
// (于 3, 范 11, 钟 as 鍾 17) where the surname table has one, its ND_CNWord count otherwise. Every
// score of a family name goes through this, so that a list and a report never disagree.
CharRecord lookupFamilyCharRecord(ReferenceStore& store, std::string_view character, bool* found = nullptr);

// The same for many family-name characters at once.
std::vector<CharRecord> lookupFamilyCharRecords(ReferenceStore& store,
                                                const std::vector<std::string>& characters);

// Ordered records; a lookup takes the first record whose character matches exactly. Lookups of a
// single character go through an index, so a cache of thousands of records costs no scan.
class CharRecordCache {
  public:
    CharRecordCache();
    void reserve(size_t n) { records_.reserve(n); }
    void add(CharRecord record);
    void clear();
    size_t size() const { return records_.size(); }
    const std::vector<CharRecord>& records() const { return records_; }

    // The first record for `character`, or nullptr.
    const CharRecord* find(std::string_view character) const;

    // The records of the family name's characters (from lookupFamilyCharRecord), kept apart from the
    // others: the same character may count differently in a family name and in a given name.
    void setFamily(std::vector<CharRecord> records) { family_ = std::move(records); }
    // The family record for `character`, else the ordinary one, else nullptr.
    const CharRecord* findFamily(std::string_view character) const;

  private:
    static int keyOf(std::string_view character);  // -1 when the text is not indexable
    std::vector<CharRecord> records_;
    std::vector<CharRecord> family_;                          // at most two
    std::unique_ptr<std::array<int32_t, 65536>> firstIndex_;  // key -> index + 1, 0 for none
};

}  // namespace lumivo
