#pragma once
// The sections of the name report after the numbers, each a table under a spacer in the report's
// style (GBK HTML, CR LF), rendered from the name's analysis alone.
#include <string>

#include "analysis/name_analysis.h"

namespace lumivo {

// 出处: the lines of the classics that hold both characters of a two-character given name, the name's
// characters in red; "" for other given names.
std::string sourceSection(const NameAnalysis& analysis);

// 读音: the pinyin, the tone pattern, the readings of polyphonic characters, a flat-sound note, the
// words the name sounds like, characters of unfit meaning and rare characters, and a given-name
// character's element by its sound where many naming tables give another.
std::string soundSection(const NameAnalysis& analysis);

// 八字五行, for a name looked at with a birth moment ("" without): the elements the chart lacks and the
// given-name characters that supply them; the five strengths with their working and the 喜用神 (the
// parent's choice when there is one) and whether the given name supplies it; each given-name
// character's radical against the zodiac animal's favourable and unfavourable radicals. A moment the
// chart refuses is said so.
std::string chartSection(const NameAnalysis& analysis);

// 名字评价: the name's level (优 良 中 差) and the reasons for it.
std::string ratingSection(const NameRating& rating);

}  // namespace lumivo
