#pragma once
// The balance of the five elements in a birth chart and the 喜用神 it asks for, by one stated method:
// every stem counts 1.0 for its element; a branch counts through its hidden stems (1.0 for one, 0.7 /
// 0.3 for two, 0.6 / 0.3 / 0.1 for three); the month branch counts twice. 同类 is the day master's
// element and the one that produces it, 异类 the other three. 身弱 (同类 < 异类) favours the producing
// element and its own, 身强 the two weakest of the other three; the weaker comes first, as 用神, and
// equal strengths go in the order 木 火 土 金 水. Other schools weigh differently. GBK texts.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "chart/chart_calendar.h"

namespace lumivo {

// The elements in the order each produces the next: 木 火 土 金 水 (0..4).
inline constexpr int kElementCount = 5;

// 木 火 土 金 水 for 0..4; "" outside.
std::string elementName(int element);

struct ChartBalance {
    // Every weight is a whole number of tenths, so strengths are kept in tenths and compare exactly.
    std::array<int, kElementCount> tenths{};  // 木 火 土 金 水
    std::string dayStem;                      // 日主, the day pillar's stem: 庚
    int dayElement = 0;
    int sameTenths = 0;             // 同类
    int otherTenths = 0;            // 异类
    bool strong = false;            // 身强 when 同类 >= 异类
    std::array<int, 2> favoured{};  // 喜用神, 用神 first

    double strength(int element) const { return tenths[static_cast<size_t>(element)] / 10.0; }
    // 金水: the two elements, 用神 first, no space.
    std::string favouredText() const;
};

// The balance of four pillar names (year, month, day, hour); nullopt when one names none of the sixty.
std::optional<ChartBalance> chartBalance(const std::array<std::string, 4>& pillars);

// The balance of a moment's chart; nullopt when the chart refuses the moment.
std::optional<ChartBalance> chartBalance(const BirthMoment& moment);

// A parent's own 喜用神: one or two different elements, written together (水, 金水). The text in that
// form, or "" when it is anything else (so a damaged setting falls back to the computed one).
std::string favourChoice(std::string_view text);

// The 喜用神 in use: the parent's choice when there is one, otherwise the computed one.
std::string favourInUse(const ChartBalance& balance, std::string_view chosen);

}  // namespace lumivo
