#pragma once
// 名字评价: how a parent would take a full name, 优 良 中 差, with the reasons in plain Chinese. One
// rule for the window's lists, the report and the command line:
// - 差: something speaks against the name (a homophone, a character of unfit meaning), the given name
//   is an everyday word, a character that must not stand doubled is doubled, or two characters are 慎;
// - 中: one character is 慎 (a function word, an everyday object, a flat or odd sense);
// - 优: every character is 佳, or the name stands among the classic names of that sex, and it neither
//   reads flat nor holds a rare character (outside the 3,500 common ones and not 佳);
// - 良: everything else.
// Characters the data does not rate count as 可.
#include <string>
#include <string_view>
#include <vector>

#include "rating/rating_data.h"
#include "rating/rating_level.h"
#include "sound/name_screen.h"

namespace lumivo {

struct NameRating {
    RatingLevel level = RatingLevel::None;
    std::vector<std::string> reasons;  // GBK, empty when `withReasons` was not asked
};

// The rule itself, over the facts gathered for one run. `sex` is GBK 男 or 女 (either when neither).
NameRating rateGivenName(const RatingData& data, std::string_view sex, std::string_view givenName,
                         const SoundFindings& sound, bool withReasons);
// The same rule without its reasons, from what the sound check found (as a list asks it).
RatingLevel rateGivenNameLevel(const RatingData& data, std::string_view sex, std::string_view givenName,
                               const SoundVerdict& sound);

// Rates the given names of one family name and sex, each character's reading looked up once.
class NameRater {
  public:
    NameRater(ReferenceStore& store, const std::string& familyName, std::string sex);

    NameRating rate(std::string_view givenName, bool withReasons = true);
    // The rating and the name's warnings joined (the list's note), from one look at its sound.
    RatingLevel rateWithNote(std::string_view givenName, std::string& note);

    NameScreen& screen() { return screen_; }
    // Looks up together the characters (GBK) of names still to come.
    void prefetch(const std::vector<std::string>& characters) { screen_.prefetch(characters); }

  private:
    NameScreen screen_;
    RatingData data_;
    std::string sex_;
};

}  // namespace lumivo
