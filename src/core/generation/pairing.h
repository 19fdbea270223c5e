#pragma once
// Where each mode's characters come from and how they are paired into given names.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generation/generation_request.h"
#include "numerology/name_score.h"
#include "text/characters.h"

namespace lumivo {

enum class PairingKind { Pairs, FixedSecond, FixedThird, Single };

struct PairingPlan {
    PairingKind kind = PairingKind::Single;
    std::string fixedChar;  // GBK, for FixedSecond and FixedThird
};

struct PairingResult {
    std::vector<std::string> givenNames;
};

// One-character names ignore the generation character; two-character names honour it.
PairingPlan planPairing(int givenLength, const GenerationCharSetting& generationChar);

// The names a usable pool element c forms: c + every element of the pool copy, the fixed character
// around c, or c alone.
void appendPairs(const PairingPlan& plan, const std::string& c, const std::vector<std::string>& poolCopy,
                 PairingResult& out);

// 诗词起名: the ticked captions in creation order without repeats, then the family name, cut into characters.
std::vector<std::string> poetryPool(const std::vector<PoemCharBox>& boxes, std::string_view familyName);
// 组合起名: the typed text (plus the family name when it is not in it), its hanzi only, cut into characters.
std::vector<std::string> combinationPool(std::string_view typed, std::string_view familyName);
// 起小名: the pet-name characters (plus the family name when it is not among them), cut into characters.
std::vector<std::string> petNamePool(std::string_view familyName);
// The pet name of a character in a style: AA, 小A, A儿, 阿A; "" for no style.
std::string petName(const std::string& c, PetStyle style);

// The five-element filter of 超吉起名, read from the four filter rows when the job starts.
struct SuperLuckyFilter {
    bool positionRows = false;                                       // row 0 or 1 checked
    bool allRows = false;                                            // row 2 or 3 checked
    std::string secondAllowed, thirdAllowed, mustHave, mustNotHave;  // GBK element texts

    static SuperLuckyFilter fromRows(const std::array<ElementFilterRow, 4>& rows);
};

// The given names of 超吉起名 in the order they are formed (each second-list character with each
// third-list character, then each all-list character with each), walked without making their texts: a
// name is two characters of the pool, scored from their stroke counts and tested for the family name by
// character code. Only a name that is listed gets its text. Characters that are not one two-byte
// character each (which the built-in sets never give) are scored and tested through the text.
class SuperLuckyPairs {
  public:
    explicit SuperLuckyPairs(SuperLuckyFilter filter) : filter_(std::move(filter)) {}

    // Files a usable pool character with element `e` into the working lists, in pool order.
    void add(const std::string& c, const std::string& e);
    // Once the record cache is complete: the counts the names are scored from, and the listing threshold.
    void prepare(std::string_view familyName, const CharRecordCache& cache, const VerdictTables& verdicts,
                 int32_t threshold);

    // Moves to the next name; false after the last. A name that holds the family name or scores below
    // the threshold is passed over here, where it costs a few loads, since the listing would pass it
    // over anyway. Inline, with holdsFamily and score: this runs millions of times.
    bool next() {
        textMade_ = false;
        while (step())
            if (a_->code == 0 || b_->code == 0 || !familyPlain_ ||
                (!familyByCode() && scores_[a_->row + b_->slot] >= threshold_))
                return true;
        return false;
    }
    // The current name (after prepare).
    bool holdsFamily() {
        if (a_->code == 0 || b_->code == 0 || !familyPlain_)
            return containsWholeCharacter(text(), familyName_);
        return familyByCode();
    }
    int32_t score() {
        if (a_->code == 0 || b_->code == 0) return scored().score;
        return scores_[a_->row + b_->slot];
    }
    NameScore scored();
    const std::string& text();  // GBK

  private:
    // A character in a working list, with what the loop reads of it side by side.
    struct Member {
        uint32_t index = 0;  // into texts_
        uint32_t code = 0;   // its two bytes; 0 when the text is not one two-byte character
        uint32_t slot = 0;   // of its stroke count
        uint32_t row = 0;    // slot × the number of slots: where its row of scores starts
    };
    bool step() {
        if (part_ >= 0 && part_ <= 1) {
            if (++b_ != secondsEnd_) return true;
            if (++a_ != firstsEnd_) {
                b_ = secondsBegin_;
                return true;
            }
        }
        return nextPart();
    }
    bool nextPart();
    // Two whole characters hold the family name when one of them is it, or both together are it.
    bool familyByCode() const {
        if (familyCodes_.size() == 1) return a_->code == familyCodes_[0] || b_->code == familyCodes_[0];
        return a_->code == familyCodes_[0] && b_->code == familyCodes_[1];
    }
    std::vector<Member>& firsts() { return part_ == 0 ? secondList_ : allList_; }
    std::vector<Member>& seconds() { return part_ == 0 ? thirdList_ : allList_; }

    SuperLuckyFilter filter_;
    std::vector<std::string> texts_;  // the filed characters, in pool order
    std::vector<Member> secondList_, thirdList_, allList_;

    std::string_view familyName_;
    const CharRecordCache* cache_ = nullptr;
    PartChars familyPart_;                   // the family name's records, looked up once
    std::vector<const CharRecord*> records_;  // by index into texts_
    const VerdictTables* verdicts_ = nullptr;
    std::vector<uint32_t> familyCodes_;  // the family name's characters
    bool familyPlain_ = false;           // one or two two-byte characters
    std::vector<int32_t> scores_;        // by the stroke slots of the two characters
    int32_t threshold_ = INT32_MIN;

    int part_ = -1;  // 0: second × third, 1: all × all
    const Member *a_ = nullptr, *b_ = nullptr;
    const Member *firstsEnd_ = nullptr, *secondsBegin_ = nullptr, *secondsEnd_ = nullptr;
    std::string text_;
    bool textMade_ = false;
};

// The highest score a family name can reach, by the verdict of its own 天格.
int superLuckyThreshold(std::string_view familyTianGeVerdict);

}  // namespace lumivo
