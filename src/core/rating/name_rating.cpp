#include "rating/name_rating.h"

#include <algorithm>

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

}  // namespace

const std::string& ratingLevelText(RatingLevel level) {
    static const std::string kTexts[] = {"", "差"_gbk, "中"_gbk, "良"_gbk, "优"_gbk};
    return kTexts[static_cast<size_t>(level)];
}

NameRating rateGivenName(const RatingData& data, std::string_view sex, std::string_view givenName,
                         const SoundFindings& sound, bool withReasons, const FamilyEcho& echo) {
    NameRating out;
    const std::vector<std::string> chars = splitCharacters(givenName);
    std::vector<uint16_t> codes;
    codes.reserve(chars.size());
    for (const std::string& c : chars) codes.push_back(RatingData::codeOf(c));

    auto say = [&](std::string reason) {
        if (withReasons) out.reasons.push_back(std::move(reason));
    };
    // Each finding caps the level; the name takes the lowest cap.
    RatingLevel cap = RatingLevel::Excellent;
    auto capAt = [&](RatingLevel level) { cap = std::min(cap, level); };
    bool otherReason = false;  // a reason at 中 or below beside the plainness of the characters

    for (const std::string& w : sound.warnings) say(w);
    if (!sound.warnings.empty()) capAt(RatingLevel::Poor);
    otherReason = !sound.warnings.empty();

    const bool pair = codes.size() == 2 && codes[0] != 0 && codes[1] != 0;
    const uint32_t key = pair ? RatingData::wordKey(codes[0], codes[1]) : 0;
    if (pair && data.isEverydayWord(key)) {
        capAt(RatingLevel::Poor);
        otherReason = true;
        say(withReason(quoted(givenName) + "是现成的说法，不像名字"_gbk, data.everydayReason(key)));
    }
    const bool classic = pair && data.isClassicName(key, sex);
    const bool doubled = pair && codes[0] == codes[1];

    int doubtful = 0, fine = 0, stocked = 0;
    bool thing = false;
    for (size_t i = 0; i < codes.size(); ++i) {
        const bool repeat = i > 0 && codes[i] == codes[i - 1];
        const CharGrade grade = data.grade(codes[i]);
        const bool otherSex = data.suitsOtherSex(codes[i], sex);
        if (grade == CharGrade::Doubtful) {
            ++doubtful;
            thing = thing || data.namesAThing(codes[i]);
            if (!repeat) say(withReason(quoted(chars[i]) + "字作名字欠妥"_gbk, data.reasonOf(codes[i])));
        } else if (otherSex && !classic) {
            // A girl's character in a boy's name (or the other way) makes the name read as the other
            // sex's, however good the character.
            capAt(RatingLevel::Fair);
            otherReason = true;
            if (!repeat)
                say(quoted(chars[i]) + (sex == "男"_gbk ? "多用于女孩名字"_gbk : "多用于男孩名字"_gbk));
        } else if (grade == CharGrade::Fine) {
            ++fine;
        } else if (data.inNameStock(codes[i], sex)) {
            ++stocked;
        }
        if (codes[i] != 0 && data.isRare(codes[i]) && grade != CharGrade::Fine && !repeat) {
            capAt(RatingLevel::Good);
            say(quoted(chars[i]) + "字不常用，不便认读"_gbk);
        }
    }
    if (pair && !classic && !doubled && !data.suitsOtherSex(codes[0], sex) &&
        !data.suitsOtherSex(codes[1], sex) && data.leansToOtherSex(codes[0], sex) &&
        data.leansToOtherSex(codes[1], sex)) {
        capAt(RatingLevel::Fair);
        otherReason = true;
        say(quoted(givenName) + (sex == "男"_gbk ? "两字都多见于女孩名字，读来像女孩名字"_gbk
                                                 : "两字都多见于男孩名字，读来像男孩名字"_gbk));
    } else if (!classic) {
        // One such character (诚 in a girl's name, 雅 in a boy's) leaves the name good, not the best.
        for (size_t i = 0; i < codes.size(); ++i) {
            if ((i > 0 && codes[i] == codes[i - 1]) || data.suitsOtherSex(codes[i], sex) ||
                !data.leansToOtherSex(codes[i], sex) || data.grade(codes[i]) == CharGrade::Doubtful)
                continue;
            capAt(RatingLevel::Good);
            say(quoted(chars[i]) + (sex == "男"_gbk ? "多见于女孩名字"_gbk : "多见于男孩名字"_gbk));
        }
    }
    // Two doubtful characters, or one that names a thing (街 葱 羊), and the pair is no name unless the
    // classic names hold it.
    if (doubtful >= 2 || (thing && !classic)) capAt(RatingLevel::Poor);
    if (doubtful == 1) capAt(RatingLevel::Fair);

    if (doubled && doubtful == 0) {
        // A doubled name is what a family calls a child at home; as the name on a boy's papers, or
        // of a character that does not double, it reads childish.
        if (data.refusesDoubling(codes[0])) {
            capAt(RatingLevel::Fair);
            otherReason = true;
            say(quoted(givenName) + "是叠字，像小名，这个字也少有叠用"_gbk);
        } else if (sex == "男"_gbk) {
            capAt(RatingLevel::Fair);
            otherReason = true;
            say(quoted(givenName) + "是叠字，像小名，男孩作大名少用"_gbk);
        } else {
            capAt(RatingLevel::Good);
            say(quoted(givenName) + "是叠字，像小名"_gbk);
        }
    } else if (doubled) {
        say(quoted(givenName) + "叠字不成名字，读来像口头语"_gbk);
    }
    if (!echo.family.empty() && echo.index < chars.size()) {
        capAt(RatingLevel::Fair);
        otherReason = true;
        say(quoted(chars[echo.index]) + "与姓氏"_gbk + quoted(echo.family) +
            (echo.sameTone ? "同音，读来重复"_gbk : "音近，读来重复"_gbk));
    }
    // A name that reads flat (one tone throughout, or a given character that rings like the family
    // name) is a plain name at best, however good its characters.
    if (!sound.flatTone.empty()) {
        capAt(RatingLevel::Fair);
        otherReason = true;
        std::string note = sound.flatTone;
        if (note.ends_with("。"_gbk)) note.resize(note.size() - "。"_gbk.size());
        say(std::move(note));
    }

    const bool allFine = !codes.empty() && fine == static_cast<int>(codes.size());
    if (!allFine) capAt(RatingLevel::Good);
    // A name needs something good to be better than plain: a 佳 character, or the evidence of the
    // classic names (the name itself, or a character they use again and again).
    const bool plain = fine == 0 && stocked == 0 && !classic;
    if (plain) capAt(RatingLevel::Fair);
    out.merit = static_cast<uint8_t>(fine * 3 + stocked + (classic ? 1 : 0));
    out.level = cap;

    if (cap >= RatingLevel::Good) {
        if (classic) say(quoted(givenName) + "见于本程序的经典名字库"_gbk);
        if (fine > 0) {
            std::string text;
            for (size_t i = 0; i < codes.size(); ++i)
                if (data.grade(codes[i]) == CharGrade::Fine && (i == 0 || codes[i] != codes[i - 1]))
                    text += quoted(chars[i]);
            say(text + (fine > 1 && !doubled ? "都是起名常用的好字"_gbk : "是起名常用的好字"_gbk));
        }
        if (stocked > 0 && !classic) {
            std::string text;
            for (size_t i = 0; i < codes.size(); ++i)
                if (data.grade(codes[i]) != CharGrade::Fine && data.grade(codes[i]) != CharGrade::Doubtful &&
                    data.inNameStock(codes[i], sex) && !data.suitsOtherSex(codes[i], sex) &&
                    (i == 0 || codes[i] != codes[i - 1]))
                    text += quoted(chars[i]);
            say(text + (sex == "男"_gbk   ? "常见于男孩名字"_gbk
                        : sex == "女"_gbk ? "常见于女孩名字"_gbk
                                          : "常见于名字"_gbk));
        }
    } else if (plain && doubtful == 0 && !otherReason && withReasons) {
        std::string text;
        size_t distinct = 0;
        for (size_t i = 0; i < chars.size(); ++i)
            if (i == 0 || codes[i] != codes[i - 1]) {
                text += quoted(chars[i]);
                ++distinct;
            }
        say(text +
            (distinct > 1 ? "都是普通的字，合起来没有特别的意思"_gbk : "是普通的字，没有特别的意思"_gbk));
    }
    return out;
}

NameRater::NameRater(ReferenceStore& store, const std::string& familyName, std::string sex)
    : screen_(store, familyName), data_(RatingData::load(store)), sex_(std::move(sex)) {
    if (!screen_.familySounds().empty()) {
        const CharacterSound& last = screen_.familySounds().back();
        familyLast_ = last.character;
        familySyllable_ = last.syllable;
    }
}

FamilyEcho NameRater::familyEcho(std::string_view givenName) {
    if (familySyllable_.plain.empty()) return {};
    for (size_t at = 0; at + 2 <= givenName.size(); at += 2) {
        const std::string character(givenName.substr(at, 2));
        const uint16_t code = RatingData::codeOf(character);
        if (code == 0) return {};
        auto it = echoes_.find(code);
        if (it == echoes_.end()) {
            const Syllable s = screen_.soundOf(character).syllable;
            const uint8_t echo = s.plain != familySyllable_.plain ? 0
                                 : s.tone == familySyllable_.tone ? 2
                                                                  : 1;
            it = echoes_.emplace(code, echo).first;
        }
        if (it->second != 0) return {familyLast_, at / 2, it->second == 2};
    }
    return {};
}

NameRating NameRater::rate(std::string_view givenName, bool withReasons) {
    return rateGivenName(data_, sex_, givenName, screen_.findingsOn(givenName), withReasons,
                         familyEcho(givenName));
}

RatingLevel NameRater::rateWithNote(std::string_view givenName, std::string& note, uint8_t* merit) {
    // The sound check's texts only for the few names that have something against them or read flat:
    // for the others an empty finding tells the rule the same.
    const SoundVerdict verdict = screen_.verdictOn(givenName);
    const SoundFindings sound =
        verdict.warned || verdict.flat ? screen_.findingsOn(givenName) : SoundFindings{};
    note = joinWarnings(sound.warnings);
    const NameRating rating = rateGivenName(data_, sex_, givenName, sound, false, familyEcho(givenName));
    if (merit) *merit = rating.merit;
    return rating.level;
}

}  // namespace lumivo
