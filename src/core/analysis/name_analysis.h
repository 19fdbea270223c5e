#pragma once
// Everything a name's report says, gathered once as a value: each character's row read once, the
// score, the texts of its numbers, its sources, its sound, its rating and, with a birth moment, what
// the chart asks of it. The report page is rendered from this value alone.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart_calendar.h"
#include "chart/chart_complement.h"
#include "numerology/char_record.h"
#include "numerology/name_score.h"
#include "poetry/source_search.h"
#include "rating/name_rating.h"
#include "refdata/character_rows.h"
#include "sound/name_sound.h"

namespace lumivo {

class ReferenceStore;

// One character of the name as the reference data know it.
struct CharacterFacts {
    std::string text;                        // GBK, as given
    std::optional<CharacterRow> row;         // its character-table row
    std::optional<SurnameForm> surnameForm;  // for a family-name character: the form it is counted by
    std::string elementLine;                 // for a given-name character: its element as the pages say it
};

// What the numerology counts of the character: a family-name character by its surname form, a
// given-name character by its row (as lookupFamilyCharRecord and lookupCharRecord give them).
CharRecord numerologyRecord(const CharacterFacts& facts);

// The texts of one of the 81 numbers.
struct NumberTexts {
    std::string verdict, summary, explanation, hints;  // GBK
};

// The three talents' texts.
struct TalentTexts {
    std::string verdict, summary, explanation;  // GBK
    std::array<std::string, 4> influences;      // on the base, success, relations and character
};

struct NameAnalysis {
    std::string familyName, givenName;  // GBK, the user's text as given
    std::vector<CharacterFacts> family, given;
    NameScore score;
    std::array<NumberTexts, 5> grids;  // 天格 人格 地格 总格 外格
    TalentTexts talents;
    // 出处, for a two-character given name: whether the data have the collections, and the lines.
    bool sourcesAsked = false, hasCollections = false;
    std::vector<PoemSource> sources;
    std::vector<CharacterSound> sounds;  // the family name's characters, then the given name's
    std::vector<SoundNote> soundNotes;
    NameRating rating;
    std::optional<BirthMoment> birth;
    std::optional<ChartNeeds> chart;  // with a birth moment the chart takes
    std::string chosenFavour;         // GBK, the parent's own 喜用神, or ""
};

// The analysis of a name. `sex` (GBK 男 or 女, "" for either) picks the classic names the rating counts;
// `citedPoem`, the Id of the poem a name was made from (0 for none), is the first source.
NameAnalysis analyseName(ReferenceStore& store, std::string_view familyName, std::string_view givenName,
                         const std::optional<BirthMoment>& birth = std::nullopt, std::string_view sex = {},
                         std::string_view chosenFavour = {}, int32_t citedPoem = 0);

}  // namespace lumivo
