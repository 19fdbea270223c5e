#pragma once
// What the sound and meaning checks of a name read from the reference data, loaded once per report or
// per generation job: the homophone words, the characters unfit for a given name, the readings family
// names take, and the common-character list.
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

    const HomophoneMatcher& homophones() const { return homophones_; }

    // The kind of a character unfit for a given name (代词, 虫豸 ...), or nullptr.
    const std::string* unfitKind(std::string_view character) const;

    // The readings a family name takes as a surname, one per character (单 shàn, 万俟 mò qí); empty
    // when it reads as its characters do.
    std::vector<std::string> surnameReadings(std::string_view familyName) const;

    // Whether a character is among the 3,500 most common ones. With no list in the data nothing is
    // called rare.
    bool isCommon(std::string_view character) const;

  private:
    HomophoneMatcher homophones_;
    std::unordered_map<std::string, std::string> unfit_;
    std::unordered_map<std::string, std::string> surnames_;  // family name -> readings, blank-separated
    std::unordered_set<std::string> common_;
};

}  // namespace lumivo
