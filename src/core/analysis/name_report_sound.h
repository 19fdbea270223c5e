#pragma once
// The sections of the name report that go beyond the numbers: how the name sounds (读音) and, for a
// name looked at with a birth date, what the chart asks of it (八字五行). GBK HTML in the report's style.
#include <optional>
#include <string>
#include <string_view>

#include "chart/chart_calendar.h"

namespace lumivo {

class ReferenceStore;
class NameSoundData;
struct NameRating;

// 读音: the pinyin, the tone pattern, the readings of polyphonic characters, a flat-sound note, the
// words the name sounds like, characters of unfit meaning and rare characters.
std::string soundSection(ReferenceStore& store, const NameSoundData& data, std::string_view familyName,
                         std::string_view givenName);

// 八字五行: the elements the chart lacks and the given-name characters that supply them; the five
// strengths with their working and the 喜用神 (the parent's choice when there is one, GBK) and whether
// the given name supplies it; each given-name character's radical against the zodiac animal's
// favourable and unfavourable radicals. "" when the chart refuses the moment.
std::string chartSection(ReferenceStore& store, std::string_view givenName, const BirthMoment& moment,
                         std::string_view chosenFavour = {});

// 名字评价: the name's level (优 良 中 差) and the reasons for it.
std::string ratingSection(const NameRating& rating);

// Puts the sections (the chart's only with a birth moment) before the end of the report's page.
void appendSoundSections(ReferenceStore& store, std::string& page, std::string_view familyName,
                         std::string_view givenName, const std::optional<BirthMoment>& birth,
                         const NameRating& rating, std::string_view chosenFavour = {});

}  // namespace lumivo
