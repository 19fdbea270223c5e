#pragma once
// 名字评价: how a parent would take a full name, 优 良 中 差, with the reasons in plain Chinese. One
// rule for the window's lists, the report and the command line:
// - 差: something speaks against the name (a homophone, a character of unfit meaning), the given name
//   is an everyday word, two characters are 慎, or one 慎 character alone sinks it (an everyday thing:
//   街 葱 羊; a function or kin word: 者 叔; an unseemly sense: 醉) and the classic names do not hold the
//   pair;
// - 中: one character is 慎 (a flat, dated or odd sense); nothing in the name is good (no 佳 character,
//   not itself a classic name of that sex: characters the classic names use again and again are not
//   enough alone, 福才 顺乔); a character that belongs to the other sex's names; a given character sounds
//   like the family name (张嶂, 张城嶂); two given characters that read alike (淑舒, 清晴); a doubled name
//   for a boy, or of a character that does not stand doubled; a flat tone;
// - 良: something good and no more than that: a 佳 character beside a plain one, a classic name of that
//   sex, a doubled girl's name (a pet name more than a name), a rare character, one character the other
//   sex's classic names use far more often (诚 for a girl), a boy's character in a girl's name beside a
//   girl's character (凯媛);
// - 优: every character is 佳 for that sex, nothing above speaks against it.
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
    // Finer order among names of one level (精选): the 佳 characters, then classic evidence.
    uint8_t merit = 0;
};

// Where a name says the same sound twice, tones aside. A given character that reads as the family name's
// last character (张嶂 zhāng zhàng, 张城嶂): `family` is that character, "" when none does. Two different
// given characters that read alike (淑舒 shū shū, 清晴 qīng qíng) sound like a doubled name: `givenTwins`.
struct SoundEcho {
    std::string_view family;  // GBK
    size_t index = 0;         // the first given character that echoes it
    bool sameTone = false;    // 同音 when the tones agree too, else 音近
    bool givenTwins = false;
    bool twinsSameTone = false;
};

// The rule itself, over the facts gathered for one run. `sex` is GBK 男 or 女 (either when neither).
NameRating rateGivenName(const RatingData& data, std::string_view sex, std::string_view givenName,
                         const SoundFindings& sound, bool withReasons, const SoundEcho& echo = {});

// Rates the given names of one family name and sex, each character's reading looked up once.
class NameRater {
  public:
    NameRater(ReferenceStore& store, const std::string& familyName, std::string sex);

    NameRating rate(std::string_view givenName, bool withReasons = true);
    // The rating and the name's warnings joined (the list's note), from one look at its sound; the
    // merit within the level goes to `merit` when asked.
    RatingLevel rateWithNote(std::string_view givenName, std::string& note, uint8_t* merit = nullptr);

    NameScreen& screen() { return screen_; }
    // Looks up together the characters (GBK) of names still to come.
    void prefetch(const std::vector<std::string>& characters) { screen_.prefetch(characters); }

  private:
    SoundEcho soundEcho(std::string_view givenName);

    NameScreen screen_;
    std::string familyLast_;  // GBK: the family name's last character
    Syllable familySyllable_;
    uint16_t familyPlain_ = 0;  // its plain syllable's code among the screen's characters
    std::shared_ptr<const RatingData> data_;
    std::string sex_;
};

}  // namespace lumivo
