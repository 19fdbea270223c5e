#pragma once
// Two pieces of the birth-chart text: the five elements missing from the eight characters, and the
// naming advice for the zodiac animal of the birth year. GBK texts.
#include <string>
#include <string_view>

namespace lumivo {

// `elementList` is the chart's list of eight elements, each followed by "," (水,土,水,水,火,木,金,水,).
// Sets `missing` to the elements that do not occur in it, in the order 金 木 水 火 土 without separators,
// and returns "五行缺：" + that text, or "五行不缺" when nothing is missing.
std::string missingElementsSummary(std::string_view elementList, std::string& missing);

// Appends to `text` the advice for the animal of the year pillar's branch, with no line break after it;
// appends nothing when `yearPillar` names none of the sixty pillars.
void appendZodiacAdvice(std::string_view yearPillar, std::string& text);

}  // namespace lumivo
