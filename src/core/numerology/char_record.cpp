/*
 * Turns reference-store rows into CharRecords, one at a time or in batches, and gives family-name
 * characters the traditional count of their surname form. It also keeps an ordered cache that
 * finds one- and two-byte texts through a 65536-slot first-occurrence index and any other text by
 * a scan. A character without a row still gets a record with its text, zero counts and no element.
 */
#include "numerology/char_record.h"

#include <array>

#include "refdata/character_rows.h"

namespace lumivo {

CharRecord lookupCharRecord(ReferenceStore& store, std::string_view character, bool* found) {
    CharRecord r;
    r.character = std::string(character);
    const std::optional<CharacterRow> row = lookupCharacterRow(store, character);
    if (row) {
        r.simplifiedStrokes = row->simplifiedStrokes;
        r.traditionalStrokes = row->traditionalStrokes;
        r.element = row->element;
    }
    if (found) *found = row.has_value();
    return r;
}

std::vector<CharRecord> lookupCharRecords(ReferenceStore& store, const std::vector<std::string>& characters) {
    // counts is read at the same index as characters, one optional per character.
    const std::vector<std::optional<CharacterCounts>> counts = lookupCharacterCounts(store, characters);
    std::vector<CharRecord> records(characters.size());
    for (size_t i = 0; i < characters.size(); ++i) {
        records[i].character = characters[i];
        if (counts[i]) {
            records[i].simplifiedStrokes = counts[i]->simplifiedStrokes;
            records[i].traditionalStrokes = counts[i]->traditionalStrokes;
            records[i].element = counts[i]->element;
        }
    }
    return records;
}

CharRecord lookupFamilyCharRecord(ReferenceStore& store, std::string_view character, bool* found) {
    CharRecord r = lookupCharRecord(store, character, found);
    // Only the traditional count is replaced; the simplified count and the element stay those
    // lookupCharRecord gave.
    if (const std::optional<SurnameForm> form = lookupSurnameForm(store, character))
        r.traditionalStrokes = form->strokes;
    return r;
}

std::vector<CharRecord> lookupFamilyCharRecords(ReferenceStore& store,
                                                const std::vector<std::string>& characters) {
    std::vector<CharRecord> records = lookupCharRecords(store, characters);
    const std::vector<std::optional<SurnameForm>> forms = lookupSurnameForms(store, characters);
    for (size_t i = 0; i < records.size(); ++i)
        if (forms[i]) records[i].traditionalStrokes = forms[i]->strokes;
    return records;
}

// Every slot starts at 0, meaning no record; the 256 KiB array lives on the heap.
CharRecordCache::CharRecordCache() : firstIndex_(std::make_unique<std::array<int32_t, 65536>>()) {
    firstIndex_->fill(0);
}

// A two-byte text puts its first byte high: bytes 0xB0 0xA1 give the key 0xB0A1.
int CharRecordCache::keyOf(std::string_view c) {
    if (c.size() == 1) return static_cast<unsigned char>(c[0]);
    if (c.size() == 2) return (static_cast<unsigned char>(c[0]) << 8) | static_cast<unsigned char>(c[1]);
    return -1;
}

void CharRecordCache::add(CharRecord record) {
    int key = keyOf(record.character);
    records_.push_back(std::move(record));
    // The index stores position + 1 so that 0 can mean empty, and only the first record for a key
    // is indexed: a later duplicate stays in records_ but find never returns it.
    if (key >= 0 && (*firstIndex_)[key] == 0) (*firstIndex_)[key] = static_cast<int32_t>(records_.size());
}

const CharRecord* CharRecordCache::findFamily(std::string_view character) const {
    // family_ is searched first, so a family character's surname count wins over its ordinary
    // record.
    for (const CharRecord& r : family_)
        if (r.character == character) return &r;
    return find(character);
}

void CharRecordCache::clear() {
    family_.clear();
    records_.clear();
    // The index is reset with the records; otherwise its stored positions would point past the
    // emptied vector.
    firstIndex_->fill(0);
}

const CharRecord* CharRecordCache::find(std::string_view character) const {
    int key = keyOf(character);
    if (key >= 0) {
        // One- and two-byte texts map to distinct keys, so the index alone decides.
        int32_t i = (*firstIndex_)[key];
        return i == 0 ? nullptr : &records_[i - 1];
    }
    // Empty texts and texts of three or more bytes are found by a linear scan, returning the first
    // match in insertion order.
    for (const CharRecord& r : records_)
        if (r.character == character) return &r;
    return nullptr;
}

}  // namespace lumivo
