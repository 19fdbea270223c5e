/*
 * Loads what the name-sound checks read from the reference store and answers lookups on it. load
 * first checks that all four tables exist. It then reads the homophone matcher, the unfit
 * characters, the surname readings and the standard-character list into maps and a bit table.
 * shared hands out the store's derived copy, so callers keep a pointer to the data rather than
 * loading it again.
 */
#include "sound/sound_data.h"

#include "refdata/reference_store.h"
#include "refdata/schema.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {

NameSoundData NameSoundData::load(ReferenceStore& store) {
    NameSoundData data;
    for (const char* table : {"ND_谐音", "ND_忌用字", "ND_姓氏读音", "ND_常用字"})
        data.available_ = data.available_ && hasReferenceTable(store, utf8ToGbk(table));
    data.homophones_ = HomophoneMatcher::load(store);
    store.forEachRow("select * from ND_忌用字"_gbk, {}, [&](const Statement& row) {
        // The sense that makes the character unfit says more than its kind; the kind stands in for it.
        std::string note = row.text(unfitchar::kNote);
        // emplace keeps the first row for a character and ignores later duplicates.
        data.unfit_.emplace(row.text(unfitchar::kHanzi), note.empty() ? row.text(unfitchar::kKind) : note);
    });
    store.forEachRow("select * from ND_姓氏读音"_gbk, {}, [&](const Statement& row) {
        // The key is the whole family name, and the value holds its readings separated by blanks.
        data.surnames_.emplace(row.text(surnamereading::kSurname), row.text(surnamereading::kPinyin));
    });
    store.forEachRow("select * from ND_常用字"_gbk, {}, [&](const Statement& row) {
        std::string c = row.text(commonchar::kHanzi);
        // This flag is set by any row, so isRare only calls characters rare when the list has at
        // least one row.
        data.anyStandard_ = true;
        // The two-byte test matches characterLength's. Bytes 0xB0 0xA1 set entry 0xB0A1; any other
        // text goes to the set.
        if (c.size() == 2 && static_cast<unsigned char>(c[0]) > 122)
            data.standardCodes_[static_cast<unsigned char>(c[0]) << 8 | static_cast<unsigned char>(c[1])] =
                true;
        else
            data.standardOthers_.insert(std::move(c));
    });
    return data;
}

std::shared_ptr<const NameSoundData> NameSoundData::shared(ReferenceStore& store) {
    return store.derived<NameSoundData>(&NameSoundData::load);
}

const std::string* NameSoundData::unfitKind(std::string_view character) const {
    auto it = unfit_.find(std::string(character));
    return it == unfit_.end() ? nullptr : &it->second;
}

std::vector<std::string> NameSoundData::surnameReadings(std::string_view familyName) const {
    std::vector<std::string> out;
    auto it = surnames_.find(std::string(familyName));
    if (it == surnames_.end()) return out;
    const std::string& text = it->second;
    size_t start = 0;
    // The text is cut at single blanks, and runs of blanks produce no empty pieces: "mò  qí" gives
    // mò, qí.
    while (start < text.size()) {
        size_t space = text.find(' ', start);
        if (space == std::string::npos) space = text.size();
        if (space > start) out.push_back(text.substr(start, space - start));
        start = space + 1;
    }
    return out;
}

// This uses the same split rule as load, so each character is looked up where load stored it.
bool NameSoundData::isStandard(std::string_view c) const {
    if (c.size() == 2 && static_cast<unsigned char>(c[0]) > 122)
        return standardCodes_[static_cast<unsigned char>(c[0]) << 8 | static_cast<unsigned char>(c[1])];
    return standardOthers_.count(std::string(c)) > 0;
}

bool NameSoundData::isRare(std::string_view character) const {
    return anyStandard_ && !isStandard(character);
}

bool NameSoundData::isHardToType(std::string_view character) const {
    if (character.size() != 2 || !isStandard(character)) return false;
    // The hanzi block of GB2312 inside GBK.
    const auto lead = static_cast<unsigned char>(character[0]),
               trail = static_cast<unsigned char>(character[1]);
    // A character inside the block gives false. One outside it gives true, for example any
    // character with a lead byte below 0xB0.
    return !(lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE);
}

}  // namespace lumivo
