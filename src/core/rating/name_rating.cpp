#include "rating/name_rating.h"

#include "text/characters.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

std::string quoted(std::string_view text) {
    return "“"_gbk + std::string(text) + "”"_gbk;
}

std::string withReason(std::string text, const std::string& reason) {
    if (!reason.empty()) text += "（"_gbk + reason + "）"_gbk;
    return text;
}

}  // namespace

const std::string& ratingLevelText(RatingLevel level) {
    static const std::string kTexts[] = {"", "差"_gbk, "中"_gbk, "良"_gbk, "优"_gbk};
    return kTexts[static_cast<size_t>(level)];
}

namespace {

// The rule, with `say` given each reason as it is found when reasons are asked for (and nullptr
// otherwise: then no text is made). `warned` and `flat` are what the sound check found.
template <typename Say>
RatingLevel rateWith(const RatingData& data, std::string_view sex, std::string_view givenName, bool warned,
                     bool flat, Say* say) {
    constexpr size_t kMost = 8;
    uint16_t codes[kMost];
    std::string_view chars[kMost];
    size_t count = 0;
    if (givenName.find_first_not_of(' ') == std::string_view::npos) givenName = {};  // no characters
    for (size_t pos = 0, len; (len = characterLength(givenName, pos)) != 0; pos += len) {
        if (count == kMost) break;  // longer than any given name: the rest is not judged
        chars[count] = givenName.substr(pos, len);
        codes[count] = RatingData::codeOf(chars[count]);
        ++count;
    }
    bool severe = warned;

    const bool pair = count == 2 && codes[0] != 0 && codes[1] != 0;
    const uint32_t key = pair ? RatingData::wordKey(codes[0], codes[1]) : 0;
    if (pair && data.isEverydayWord(key)) {
        severe = true;
        if (say) (*say)(withReason(quoted(givenName) + "是日常用词，不像名字"_gbk, data.everydayReason(key)));
    }
    if (pair && codes[0] == codes[1] && data.refusesDoubling(codes[0])) {
        severe = true;
        if (say) (*say)(quoted(givenName) + "叠字不成名字，读来像口头语"_gbk);
    }

    int doubtful = 0, fine = 0;
    bool rare = false;
    for (size_t i = 0; i < count; ++i) {
        const bool repeat = i > 0 && codes[i] == codes[i - 1];
        const CharGrade grade = data.grade(codes[i]);
        if (grade == CharGrade::Doubtful) {
            ++doubtful;
            if (say && !repeat)
                (*say)(withReason(quoted(chars[i]) + "字不宜入名"_gbk, data.reasonOf(codes[i])));
        }
        if (grade == CharGrade::Fine) ++fine;
        // Outside the 3,500 common characters, yet one families choose (佳): not rare to a parent.
        if (codes[i] != 0 && data.isRare(codes[i]) && grade != CharGrade::Fine && !repeat) {
            rare = true;
            if (say) (*say)(quoted(chars[i]) + "字不常用，不便认读"_gbk);
        }
    }
    if (doubtful >= 2) severe = true;
    if (severe) return RatingLevel::Poor;
    if (doubtful == 1) return RatingLevel::Fair;
    const bool classic = pair && data.isClassicName(key, sex);
    const bool allFine = count != 0 && fine == static_cast<int>(count);
    return (allFine || classic) && !rare && !flat ? RatingLevel::Excellent : RatingLevel::Good;
}

}  // namespace

NameRating rateGivenName(const RatingData& data, std::string_view sex, std::string_view givenName,
                         const SoundFindings& sound, bool withReasons) {
    NameRating out;
    auto say = [&](std::string reason) { out.reasons.push_back(std::move(reason)); };
    if (!withReasons) {
        out.level = rateWith(data, sex, givenName, !sound.warnings.empty(), !sound.flatTone.empty(),
                             static_cast<decltype(say)*>(nullptr));
        return out;
    }
    out.reasons = sound.warnings;
    // The flat-tone note follows the reasons of the characters; the closing remarks follow it.
    std::vector<std::string> characterReasons;
    auto sayCharacter = [&](std::string reason) { characterReasons.push_back(std::move(reason)); };
    out.level =
        rateWith(data, sex, givenName, !sound.warnings.empty(), !sound.flatTone.empty(), &sayCharacter);
    for (std::string& r : characterReasons) say(std::move(r));
    if (!sound.flatTone.empty()) say(sound.flatTone);
    if (out.level == RatingLevel::Excellent || out.level == RatingLevel::Good) {
        const std::vector<std::string> chars = splitCharacters(givenName);
        std::vector<uint16_t> codes;
        for (const std::string& c : chars) codes.push_back(RatingData::codeOf(c));
        const bool pair = codes.size() == 2 && codes[0] != 0 && codes[1] != 0;
        const bool classic = pair && data.isClassicName(RatingData::wordKey(codes[0], codes[1]), sex);
        bool allFine = !codes.empty();
        for (uint16_t code : codes) allFine = allFine && data.grade(code) == CharGrade::Fine;
        if (classic) say(quoted(givenName) + "见于经典名字，是常用的名字"_gbk);
        if (allFine && !classic) {
            std::string text;
            for (const std::string& c : chars) text += quoted(c);
            say(text + (chars.size() > 1 ? "都是起名常用的好字"_gbk : "是起名常用的好字"_gbk));
        }
        if (!allFine && !classic && out.reasons.empty()) say("用字平实可用，没有不妥之处"_gbk);
    }
    return out;
}

RatingLevel rateGivenNameLevel(const RatingData& data, std::string_view sex, std::string_view givenName,
                               const SoundVerdict& sound) {
    return rateWith(data, sex, givenName, sound.warned, sound.flat,
                    static_cast<void (*)(std::string)>(nullptr));
}

NameRater::NameRater(ReferenceStore& store, const std::string& familyName, std::string sex)
    : screen_(store, familyName), data_(RatingData::load(store, screen_.soundData())), sex_(std::move(sex)) {}

NameRating NameRater::rate(std::string_view givenName, bool withReasons) {
    return rateGivenName(data_, sex_, givenName, screen_.findingsOn(givenName), withReasons);
}

RatingLevel NameRater::rateWithNote(std::string_view givenName, std::string& note) {
    const SoundVerdict sound = screen_.verdictOn(givenName);
    // The texts only for the few names that have something against them.
    note = sound.warned ? screen_.noteOn(givenName) : std::string();
    return rateGivenNameLevel(data_, sex_, givenName, sound);
}

}  // namespace lumivo
