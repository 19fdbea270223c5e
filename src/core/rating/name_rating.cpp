#include "rating/name_rating.h"

#include <algorithm>
#include <array>

#include "text/characters.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

std::string quoted(std::string_view text) {
    return "“"_gbk + std::string(text) + "”"_gbk;
}

// The team's reason after a colon: reasons hold parentheses of their own (亲属称谓（丈夫）).
std::string withReason(std::string text, const std::string& reason) {
    if (!reason.empty()) text += "："_gbk + reason;
    return text;
}

// The characters of a given name as views into it, with their codes; a name's few characters stay
// on the stack. Like splitCharacters, a text of spaces alone holds no character.
class GivenCharacters {
  public:
    explicit GivenCharacters(std::string_view text) {
        if (text.find_first_not_of(' ') == std::string_view::npos) return;
        for (size_t pos = 0, len; (len = characterLength(text, pos)) != 0; pos += len) {
            const std::string_view c = text.substr(pos, len);
            if (size_ < kInline) {
                inline_[size_] = c;
                codes_[size_] = RatingData::codeOf(c);
            } else {
                more_.push_back(c);
            }
            ++size_;
        }
    }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::string_view operator[](size_t i) const { return i < kInline ? inline_[i] : more_[i - kInline]; }
    uint16_t code(size_t i) const { return i < kInline ? codes_[i] : RatingData::codeOf(more_[i - kInline]); }

  private:
    static constexpr size_t kInline = 6;
    std::array<std::string_view, kInline> inline_{};
    std::array<uint16_t, kInline> codes_{};
    std::vector<std::string_view> more_;
    size_t size_ = 0;
};

}  // namespace

const std::string& ratingLevelText(RatingLevel level) {
    static const std::string kTexts[] = {"", "差"_gbk, "中"_gbk, "良"_gbk, "优"_gbk};
    return kTexts[static_cast<size_t>(level)];
}

NameRating rateGivenName(const RatingData& data, std::string_view sexText, std::string_view givenName,
                         const SoundFindings& sound, bool withReasons, const SoundEcho& echo) {
    NameRating out;
    const NameSex sex = RatingData::sexOf(sexText);
    // A list rates every row it shows: the characters are read in place and the reasons' texts made
    // only when asked, so that a name without reasons costs no allocation.
    const GivenCharacters chars(givenName);

    auto say = [&](auto&& text) {
        if (withReasons) out.reasons.push_back(text());
    };
    // Each finding caps the level; the name takes the lowest cap.
    RatingLevel cap = RatingLevel::Excellent;
    auto capAt = [&](RatingLevel level) { cap = std::min(cap, level); };
    bool otherReason = false;  // a reason at 中 or below beside the plainness of the characters

    for (const std::string& w : sound.warnings) say([&] { return w; });
    if (!sound.warnings.empty()) capAt(RatingLevel::Poor);
    otherReason = !sound.warnings.empty();

    const bool pair = chars.size() == 2 && chars.code(0) != 0 && chars.code(1) != 0;
    const uint32_t key = pair ? RatingData::wordKey(chars.code(0), chars.code(1)) : 0;
    if (pair && data.isEverydayWord(key)) {
        capAt(RatingLevel::Poor);
        otherReason = true;
        say([&] {
            return withReason(quoted(givenName) + "是现成的说法，不像名字"_gbk, data.everydayReason(key));
        });
    }
    const bool classic = pair && data.isClassicName(key, sex);
    const bool doubled = pair && chars.code(0) == chars.code(1);

    // A girl's name holding a character of the girls' names beside a boy's character (凯媛) still reads
    // as a girl's; a boy's character is often given to girls, a girl's seldom to boys (絮栋 stays odd).
    bool ownSexCharacter = false;
    if (sex == NameSex::Female)
        for (size_t i = 0; i < chars.size(); ++i)
            ownSexCharacter = ownSexCharacter || data.suitsOtherSex(chars.code(i), NameSex::Male);
    int doubtful = 0, fine = 0, stocked = 0;
    bool sinks = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        const bool repeat = i > 0 && chars.code(i) == chars.code(i - 1);
        const CharGrade grade = data.grade(chars.code(i));
        const bool otherSex = data.suitsOtherSex(chars.code(i), sex);
        if (grade == CharGrade::Doubtful) {
            ++doubtful;
            sinks = sinks || data.sinksAName(chars.code(i));
            if (!repeat)
                say([&] {
                    return withReason(quoted(chars[i]) + "字作名字欠妥"_gbk, data.reasonOf(chars.code(i)));
                });
        } else if (otherSex && !classic) {
            // A girl's character in a boy's name (or the other way) makes the name read as the other
            // sex's, however good the character; a girl's name still reads as hers beside a girl's
            // character (凯媛), good but not the best.
            capAt(ownSexCharacter ? RatingLevel::Good : RatingLevel::Fair);
            otherReason = true;
            if (!repeat)
                say([&] {
                    return quoted(chars[i]) + (sex == NameSex::Male ? "多用于女孩名字"_gbk : "多用于男孩名字"_gbk);
                });
        } else if (grade == CharGrade::Fine) {
            ++fine;
        } else if (data.inNameStock(chars.code(i), sex)) {
            ++stocked;
        }
        if (chars.code(i) != 0 && data.isRare(chars.code(i)) && grade != CharGrade::Fine && !repeat) {
            capAt(RatingLevel::Good);
            say([&] { return quoted(chars[i]) + "字不常用，不便认读"_gbk; });
        }
    }
    if (pair && !classic && !doubled && !data.suitsOtherSex(chars.code(0), sex) &&
        !data.suitsOtherSex(chars.code(1), sex) && data.leansToOtherSex(chars.code(0), sex) &&
        data.leansToOtherSex(chars.code(1), sex)) {
        capAt(RatingLevel::Fair);
        otherReason = true;
        say([&] {
            return quoted(givenName) + (sex == NameSex::Male ? "两字都多见于女孩名字，读来像女孩名字"_gbk
                                                        : "两字都多见于男孩名字，读来像男孩名字"_gbk);
        });
    } else if (!classic) {
        // One such character (诚 in a girl's name, 雅 in a boy's) leaves the name good, not the best.
        for (size_t i = 0; i < chars.size(); ++i) {
            if ((i > 0 && chars.code(i) == chars.code(i - 1)) || data.suitsOtherSex(chars.code(i), sex) ||
                !data.leansToOtherSex(chars.code(i), sex) || data.grade(chars.code(i)) == CharGrade::Doubtful)
                continue;
            capAt(RatingLevel::Good);
            say([&] {
                return quoted(chars[i]) + (sex == NameSex::Male ? "多见于女孩名字"_gbk : "多见于男孩名字"_gbk);
            });
        }
    }
    // Two doubtful characters, or one that alone sinks a name (街 葱 羊, 者 乃, 叔 嫂), and the pair is
    // no name unless the classic names hold it.
    if (doubtful >= 2 || (sinks && !classic)) capAt(RatingLevel::Poor);
    if (doubtful == 1) capAt(RatingLevel::Fair);

    if (doubled && doubtful == 0) {
        // A doubled name is what a family calls a child at home; as the name on a boy's papers, or
        // of a character that does not double, it reads childish.
        if (data.refusesDoubling(chars.code(0))) {
            capAt(RatingLevel::Fair);
            otherReason = true;
            say([&] { return quoted(givenName) + "是叠字，像小名，这个字也少有叠用"_gbk; });
        } else if (sex == NameSex::Male) {
            capAt(RatingLevel::Fair);
            otherReason = true;
            say([&] { return quoted(givenName) + "是叠字，像小名，男孩作大名少用"_gbk; });
        } else {
            capAt(RatingLevel::Good);
            say([&] { return quoted(givenName) + "是叠字，像小名"_gbk; });
        }
    } else if (doubled) {
        say([&] { return quoted(givenName) + "叠字不成名字，读来像口头语"_gbk; });
    }
    if (!echo.family.empty() && echo.index < chars.size()) {
        capAt(RatingLevel::Fair);
        otherReason = true;
        say([&] {
            return quoted(chars[echo.index]) + "与姓氏"_gbk + quoted(echo.family) +
                   (echo.sameTone ? "同音，读来重复"_gbk : "音近，读来重复"_gbk);
        });
    }
    if (echo.givenTwins && !doubled) {
        capAt(RatingLevel::Fair);
        otherReason = true;
        say([&] {
            return quoted(givenName) +
                   (echo.twinsSameTone ? "两字同音，读来像叠字"_gbk : "两字音近，读来像叠字"_gbk);
        });
    }
    // A name that reads flat (one tone throughout, or a given character that rings like the family
    // name) is a plain name at best, however good its characters.
    if (!sound.flatTone.empty()) {
        capAt(RatingLevel::Fair);
        otherReason = true;
        say([&] {
            std::string note = sound.flatTone;
            if (note.ends_with("。"_gbk)) note.resize(note.size() - "。"_gbk.size());
            return note;
        });
    }

    const bool allFine = !chars.empty() && fine == static_cast<int>(chars.size());
    if (!allFine) capAt(RatingLevel::Good);
    // A name needs something good to be better than plain: a 佳 character, or the evidence of the
    // classic names that the name itself is one. A character they use again and again (福 顺 乔) says
    // that it is a name's character, not that two of them make a name: it orders names, no more.
    const bool plain = fine == 0 && !classic;
    if (plain) capAt(RatingLevel::Fair);
    out.merit = static_cast<uint8_t>(fine * 3 + stocked + (classic ? 1 : 0));
    out.level = cap;

    if (cap >= RatingLevel::Good && withReasons) {
        if (classic) say([&] { return quoted(givenName) + "见于本程序的经典名字库"_gbk; });
        if (fine > 0) {
            std::string text;
            for (size_t i = 0; i < chars.size(); ++i)
                if (data.grade(chars.code(i)) == CharGrade::Fine &&
                    (i == 0 || chars.code(i) != chars.code(i - 1)))
                    text += quoted(chars[i]);
            say([&] {
                return text + (fine > 1 && !doubled ? "都是起名常用的好字"_gbk : "是起名常用的好字"_gbk);
            });
        }
        if (stocked > 0 && !classic) {
            std::string text;
            for (size_t i = 0; i < chars.size(); ++i)
                if (data.grade(chars.code(i)) != CharGrade::Fine &&
                    data.grade(chars.code(i)) != CharGrade::Doubtful &&
                    data.inNameStock(chars.code(i), sex) && !data.suitsOtherSex(chars.code(i), sex) &&
                    (i == 0 || chars.code(i) != chars.code(i - 1)))
                    text += quoted(chars[i]);
            say([&] {
                return text + (sex == NameSex::Male   ? "常见于男孩名字"_gbk
                               : sex == NameSex::Female ? "常见于女孩名字"_gbk
                                                 : "常见于名字"_gbk);
            });
        }
    } else if (plain && doubtful == 0 && !otherReason && withReasons) {
        std::string text;
        size_t distinct = 0;
        for (size_t i = 0; i < chars.size(); ++i)
            if (i == 0 || chars.code(i) != chars.code(i - 1)) {
                text += quoted(chars[i]);
                ++distinct;
            }
        say([&] {
            return text + (distinct > 1 ? "都是普通的字，合起来没有特别的意思"_gbk
                                        : "是普通的字，没有特别的意思"_gbk);
        });
    }
    return out;
}

NameRater::NameRater(ReferenceStore& store, const std::string& familyName, std::string sex)
    : screen_(store, familyName), data_(RatingData::shared(store)), sex_(std::move(sex)) {
    if (!screen_.familySounds().empty()) {
        const CharacterSound& last = screen_.familySounds().back();
        familyLast_ = last.character;
        familySyllable_ = last.syllable;
        familyPlain_ = screen_.familyPlainCode();
    }
}

SoundEcho NameRater::soundEcho(std::string_view givenName) {
    if (familySyllable_.plain.empty()) return {};
    SoundEcho echo;
    // Each given character's plain syllable: by code for the usual characters, else by its text.
    struct Plain {
        uint16_t code = 0;  // among the screen's characters, 0 when read by text
        std::string text;
        int tone = 0;
    };
    std::array<Plain, 2> given;
    size_t count = 0;
    for (size_t at = 0; at + 2 <= givenName.size(); at += 2, ++count) {
        const std::string_view c = givenName.substr(at, 2);
        const uint16_t code = RatingData::codeOf(c);
        if (code == 0) return {};
        Plain p;
        bool echoes = false;
        if ((code >> 8) > 122) {
            const NameScreen::ListFacts& f = screen_.listFactsOf(code);
            p.code = f.plain;
            p.tone = f.tone;
            echoes = f.plain == familyPlain_;
        } else {
            const Syllable& s = screen_.soundOf(std::string(c)).syllable;
            p.text = s.plain;
            p.tone = s.tone;
            echoes = s.plain == familySyllable_.plain;
        }
        if (echoes && echo.family.empty()) echo = {familyLast_, at / 2, p.tone == familySyllable_.tone};
        if (count < given.size()) given[count] = std::move(p);
    }
    if (count == 2 && givenName.substr(0, 2) != givenName.substr(2, 2)) {
        const Plain& a = given[0];
        const Plain& b = given[1];
        // Two usual characters compare by code, two others by text; one of each never reads alike.
        const bool alike =
            a.code != 0 || b.code != 0 ? a.code == b.code : !a.text.empty() && a.text == b.text;
        if (alike) {
            echo.givenTwins = true;
            echo.twinsSameTone = a.tone == b.tone;
        }
    }
    return echo;
}

NameRating NameRater::rate(std::string_view givenName, bool withReasons) {
    return rateGivenName(*data_, sex_, givenName, screen_.findingsOn(givenName), withReasons,
                         soundEcho(givenName));
}

RatingLevel NameRater::rateWithNote(std::string_view givenName, std::string& note, uint8_t* merit) {
    // The sound check's texts only for the few names that have something against them: the note needs
    // them. Without reasons the rule reads no more of a flat tone than that there is one, so a name
    // that only reads flat is told so by a mark in place of the text.
    const SoundVerdict verdict = screen_.verdictOn(givenName);
    SoundFindings sound;
    if (verdict.warned) sound.warnings = screen_.warningsOn(givenName);
    if (verdict.flat) sound.flatTone = "flat";
    note = joinWarnings(sound.warnings);
    const NameRating rating = rateGivenName(*data_, sex_, givenName, sound, false, soundEcho(givenName));
    if (merit) *merit = rating.merit;
    return rating.level;
}

}  // namespace lumivo
