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

NameRating rateGivenName(const RatingData& data, std::string_view sex, std::string_view givenName,
                         const SoundFindings& sound, bool withReasons) {
    NameRating out;
    const std::vector<std::string> chars = splitCharacters(givenName);
    std::vector<uint16_t> codes;
    codes.reserve(chars.size());
    for (const std::string& c : chars) codes.push_back(RatingData::codeOf(c));

    auto say = [&](std::string reason) {
        if (withReasons) out.reasons.push_back(std::move(reason));
    };
    for (const std::string& w : sound.warnings) say(w);
    bool severe = !sound.warnings.empty();

    const bool pair = codes.size() == 2 && codes[0] != 0 && codes[1] != 0;
    const uint32_t key = pair ? RatingData::wordKey(codes[0], codes[1]) : 0;
    if (pair && data.isEverydayWord(key)) {
        severe = true;
        say(withReason(quoted(givenName) + "是日常用词，不像名字"_gbk, data.everydayReason(key)));
    }
    if (pair && codes[0] == codes[1] && data.refusesDoubling(codes[0])) {
        severe = true;
        say(quoted(givenName) + "叠字不成名字，读来像口头语"_gbk);
    }

    int doubtful = 0, fine = 0;
    bool rare = false;
    for (size_t i = 0; i < codes.size(); ++i) {
        const bool repeat = i > 0 && codes[i] == codes[i - 1];
        const CharGrade grade = data.grade(codes[i]);
        if (grade == CharGrade::Doubtful) {
            ++doubtful;
            if (!repeat) say(withReason(quoted(chars[i]) + "字不宜入名"_gbk, data.reasonOf(codes[i])));
        }
        if (grade == CharGrade::Fine) ++fine;
        // Outside the 3,500 common characters, yet one families choose (佳): not rare to a parent.
        if (codes[i] != 0 && data.isRare(codes[i]) && grade != CharGrade::Fine && !repeat) {
            rare = true;
            say(quoted(chars[i]) + "字不常用，不便认读"_gbk);
        }
    }
    if (doubtful >= 2) severe = true;

    const bool classic = pair && data.isClassicName(key, sex);
    const bool allFine = !codes.empty() && fine == static_cast<int>(codes.size());
    if (!sound.flatTone.empty()) say(sound.flatTone);

    if (severe) {
        out.level = RatingLevel::Poor;
    } else if (doubtful == 1) {
        out.level = RatingLevel::Fair;
    } else {
        if (classic) say(quoted(givenName) + "见于经典名字，是常用的名字"_gbk);
        if (allFine && !classic) {
            std::string text;
            for (const std::string& c : chars) text += quoted(c);
            say(text + (chars.size() > 1 ? "都是起名常用的好字"_gbk : "是起名常用的好字"_gbk));
        }
        const bool best = (allFine || classic) && !rare && sound.flatTone.empty();
        out.level = best ? RatingLevel::Excellent : RatingLevel::Good;
        if (!allFine && !classic && withReasons && out.reasons.empty()) say("用字平实可用，没有不妥之处"_gbk);
    }
    return out;
}

NameRater::NameRater(ReferenceStore& store, const std::string& familyName, std::string sex)
    : screen_(store, familyName), data_(RatingData::load(store)), sex_(std::move(sex)) {}

NameRating NameRater::rate(std::string_view givenName, bool withReasons) {
    return rateGivenName(data_, sex_, givenName, screen_.findingsOn(givenName), withReasons);
}

RatingLevel NameRater::rateWithNote(std::string_view givenName, std::string& note) {
    SoundFindings sound = screen_.findingsOn(givenName);
    note = joinWarnings(sound.warnings);
    return rateGivenName(data_, sex_, givenName, sound, false).level;
}

}  // namespace lumivo
