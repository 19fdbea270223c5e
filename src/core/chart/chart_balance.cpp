#include "chart/chart_balance.h"

#include <algorithm>

#include "chart/chart_complement.h"
#include "text/characters.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

// Stems 1..10 to their element: 甲乙 木, 丙丁 火, 戊己 土, 庚辛 金, 壬癸 水.
int stemElement(int stem) {
    return (stem - 1) / 2;
}

struct Hidden {
    std::array<int, 3> stems;  // 1..10, 0 for none
};

// The hidden stems (藏干) of the branches 子 .. 亥, the main stem first.
constexpr std::array<Hidden, 12> kHidden = {{
    {{10, 0, 0}},  // 子 癸
    {{6, 10, 8}},  // 丑 己 癸 辛
    {{1, 3, 5}},   // 寅 甲 丙 戊
    {{2, 0, 0}},   // 卯 乙
    {{5, 2, 10}},  // 辰 戊 乙 癸
    {{3, 7, 5}},   // 巳 丙 庚 戊
    {{4, 6, 0}},   // 午 丁 己
    {{6, 4, 2}},   // 未 己 丁 乙
    {{7, 9, 5}},   // 申 庚 壬 戊
    {{8, 0, 0}},   // 酉 辛
    {{5, 8, 4}},   // 戌 戊 辛 丁
    {{9, 1, 0}},   // 亥 壬 甲
}};

// Weights in tenths by the number of hidden stems.
constexpr std::array<std::array<int, 3>, 3> kWeights = {{{10, 0, 0}, {7, 3, 0}, {6, 3, 1}}};

void addBranch(std::array<int, kElementCount>& tenths, int branch, int times) {
    const Hidden& h = kHidden[static_cast<size_t>(branch - 1)];
    const size_t count =
        static_cast<size_t>(std::count_if(h.stems.begin(), h.stems.end(), [](int s) { return s; }));
    for (size_t i = 0; i < count; ++i)
        tenths[static_cast<size_t>(stemElement(h.stems[i]))] += times * kWeights[count - 1][i];
}

// The weaker first; equal ones in the order 木 火 土 金 水.
std::array<int, 2> weakestTwo(const std::array<int, kElementCount>& tenths,
                              std::initializer_list<int> among) {
    std::array<int, 3> order{};
    size_t n = 0;
    for (int e : among) order[n++] = e;
    std::stable_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(n), [&](int a, int b) {
        const int ta = tenths[static_cast<size_t>(a)], tb = tenths[static_cast<size_t>(b)];
        return ta != tb ? ta < tb : a < b;
    });
    return {order[0], order[1]};
}

}  // namespace

std::string elementName(int element) {
    static const std::array<std::string, kElementCount> names = {"木"_gbk, "火"_gbk, "土"_gbk, "金"_gbk,
                                                                 "水"_gbk};
    return element >= 0 && element < kElementCount ? names[static_cast<size_t>(element)] : std::string();
}

std::string ChartBalance::favouredText() const {
    return elementName(favoured[0]) + elementName(favoured[1]);
}

std::optional<ChartBalance> chartBalance(const std::array<std::string, 4>& pillars) {
    ChartBalance b;
    std::array<int, 4> stems{}, branches{};
    for (size_t p = 0; p < 4; ++p) {
        const int index = ChartCalendar::sexagenaryIndex(pillars[p]);
        if (index == 0) return std::nullopt;
        stems[p] = (index - 1) % 10 + 1;
        branches[p] = (index - 1) % 12 + 1;
        b.tenths[static_cast<size_t>(stemElement(stems[p]))] += 10;
        addBranch(b.tenths, branches[p], p == 1 ? 2 : 1);  // the month branch (月令) counts twice
    }
    b.dayStem = ChartCalendar::stemName(stems[2]);
    const int self = b.dayElement = stemElement(stems[2]);
    const int producer = (self + 4) % kElementCount;  // 印
    const auto at = [&](int e) { return b.tenths[static_cast<size_t>(e)]; };
    b.sameTenths = at(self) + at(producer);
    for (int e = 0; e < kElementCount; ++e) b.otherTenths += at(e);
    b.otherTenths -= b.sameTenths;
    b.strong = b.sameTenths >= b.otherTenths;
    if (b.strong)
        b.favoured = weakestTwo(
            b.tenths, {(self + 1) % kElementCount, (self + 2) % kElementCount, (self + 3) % kElementCount});
    else
        b.favoured = weakestTwo(b.tenths, {producer, self});
    return b;
}

std::optional<ChartBalance> chartBalance(const BirthMoment& moment) {
    if (!chartRefusal(moment).empty()) return std::nullopt;
    std::array<std::string, 4> pillars;
    if (!ChartCalendar::fourPillars(moment, pillars[0], pillars[1], pillars[2], pillars[3]))
        return std::nullopt;
    return chartBalance(pillars);
}

std::string favourChoice(std::string_view text) {
    const std::vector<std::string> chars = splitCharacters(text);
    if (chars.empty() || chars.size() > 2 || (chars.size() == 2 && chars[0] == chars[1])) return {};
    for (const std::string& c : chars) {
        bool element = false;
        for (int e = 0; e < kElementCount; ++e) element = element || c == elementName(e);
        if (!element) return {};
    }
    return std::string(text);
}

std::string favourInUse(const ChartBalance& balance, std::string_view chosen) {
    const std::string choice = favourChoice(chosen);
    return choice.empty() ? balance.favouredText() : choice;
}

}  // namespace lumivo
