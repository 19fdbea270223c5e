#pragma once
// What the sound and meaning checks of a name read from the reference data, loaded once per open store
// and shared by every report and generation job: the homophone words, the characters unfit for a given name,
// the readings family names take, and the list of standard characters (the 8,105 of the 通用规范汉字表).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "sound/homophones.h"

namespace lumivo {

class ReferenceStore;

class NameSoundData {
  public:
    static NameSoundData load(ReferenceStore& store);
    // The store's own, loaded on first use and again after its contents change.
    static std::shared_ptr<const NameSoundData> shared(ReferenceStore& store);

    const HomophoneMatcher& homophones() const { return homophones_; }

    // The kind of a character unfit for a given name (代词, 虫豸 ...), or nullptr.
    const std::string* unfitKind(std::string_view character) const;

    // The readings a family name takes as a surname, one per character (单 shàn, 万俟 mò qí); empty
    // when it reads as its characters do.
    std::vector<std::string> surnameReadings(std::string_view familyName) const;

    // A given-name character outside the standard characters: hard to read and to type. With no list
    // in the data nothing is called rare.
    bool isRare(std::string_view character) const;

    // A standard character that the older national character set lacks (喆 堃): some older systems and
    // input methods cannot type it.
    bool isHardToType(std::string_view character) const;

    // The list of standard characters by GBK code (lead byte first), and whether the data has it.
    bool hasStandardList() const { return anyStandard_; }
    bool isStandardCode(uint16_t code) const { return standardCodes_[code]; }

    // False when the data file lacks the tables of these checks (a file of the original nine tables):
    // then nothing is checked, and what shows the checks says so.
    bool available() const { return available_; }

  private:
    bool available_ = true;
    HomophoneMatcher homophones_;
    std::unordered_map<std::string, std::string> unfit_;
    std::unordered_map<std::string, std::string> surnames_;  // family name -> readings, blank-separated
    bool isStandard(std::string_view character) const;
    bool anyStandard_ = false;
    std::vector<bool> standardCodes_ = std::vector<bool>(65536);  // by the GBK code of a two-byte character
    std::unordered_set<std::string> standardOthers_;              // any other text of the list
};

}  // namespace lumivo
