// lumivo-cli chart Y M D H, chart --batch over "Y M D H" lines of standard input, and chart --terms Y /
// chart --new-moons Y, which list the calendar's computed events of a year for checks against other sources.
#include <charconv>
#include <cstdio>
#include <iostream>
#include <sstream>

#include "chart/balance_text.h"
#include "chart/birth_chart.h"
#include "chart/chart_calendar.h"
#include "chart/lunar_calendar.h"
#include "cli/cli_common.h"

namespace lumivo::cli {
namespace {

// The years the chart accepts. Event listings go one year wider on each side.
constexpr int kFirstYear = 1901, kLastYear = 2048;

// The whole word must be a number. "12a", "", " 12", "+12" and values past int's range are
// rejected, while "-3" is accepted.
std::optional<int> parseInt(std::string_view word) {
    int value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// Drops only a CR that directly precedes an LF, so "a\r\nb" becomes "a\nb" and a lone CR stays.
std::string withLineFeeds(const std::string& utf8) {
    std::string text;
    for (size_t i = 0; i < utf8.size(); ++i)
        if (!(utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')) text.push_back(utf8[i]);
    return text;
}

// Expects exactly four words, as runChart guarantees. When chartBalance has no result, only the
// chart is printed and the exit is still success.
int chartOne(const std::vector<std::string>& words) {
    std::string error;
    auto moment = parseBirthMoment(words, error);
    if (!moment) return fail(error);
    // The chart ends with the advice and no line break; the terminal gets one.
    std::cout << withLineFeeds(out(queryBirthChart(*moment))) << "\n";
    if (const std::optional<ChartBalance> b = chartBalance(*moment)) {
        std::ostringstream o;
        o << "五行力量=" << out(strengthsLine(*b)) << "\n日主=" << out(dayMasterText(*b))
          << "\n日主强弱=" << out(strengthVerdict(*b)) << "\n喜用神=" << out(b->favouredText()) << "\n";
        std::cout << o.str();
    }
    return kExitOk;
}

// Each bad line prints its error and makes the exit status kExitBadInput, but the run goes on, so
// the good lines are still written. Line numbers count blank lines too.
int chartBatch() {
    int status = kExitOk;
    std::string line;
    for (size_t number = 1; std::getline(std::cin, line); ++number) {
        // Strips the CR of a CRLF line ending so that it does not stick to the hour.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        if (words.empty()) continue;
        std::string error;
        std::optional<BirthMoment> m;
        if (words.size() != 4)
            error = "expected Y M D H";
        else
            m = parseBirthMoment(words, error);
        if (!m) {
            fail("line " + std::to_string(number) + ": " + error);
            status = kExitBadInput;
            continue;
        }
        std::string pillars[4];
        ChartCalendar::fourPillars(*m, pillars[0], pillars[1], pillars[2], pillars[3]);
        LunarDate lunar = lunarDateOf(m->year, m->month, m->day);
        // Each line is put together whole before it is written.
        std::ostringstream o;
        // Fourteen tab-separated fields: Y, M, D, H, the four pillars, the lunar month and day
        // names, then one sound element for each pillar.
        o << m->year << '\t' << m->month << '\t' << m->day << '\t' << m->hour;
        for (const std::string& p : pillars) o << '\t' << out(p);
        o << '\t' << out(ChartCalendar::lunarMonthName(lunar.month, lunar.leap)) << '\t'
          << out(ChartCalendar::lunarDayName(lunar.day));
        for (const std::string& p : pillars) o << '\t' << out(soundElement(p));
        o << '\n';
        std::cout << o.str();
    }
    return status;
}

std::string clockText(CstSecond s) {
    CstDateTime t = cstDateTime(s);
    char buffer[32];
    // "YYYY-MM-DD HH:MM:SS" needs 19 characters; snprintf truncates anything longer at the buffer.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return buffer;
}

std::string eventLine(const AstronomicalMoment& m) {
    char buffer[64];
    // Appended after the clock text: the Julian day in TT with 8 decimals, then deltaT with 2.
    std::snprintf(buffer, sizeof buffer, "\t%.8f\t%.2f", m.julianDayTt, m.deltaT);
    return clockText(m.cst) + buffer;
}

int listEvents(const std::string& what, const std::string& yearWord) {
    auto year = parseInt(yearWord);
    if (!year || *year < kFirstYear - 1 || *year > kLastYear + 1)
        return fail("the year must be a whole number from 1900 to 2049: " + yearWord);
    if (what == "--terms") {
        // Must follow the order in which solarTermsOfYear returns the terms. The printed number is
        // the index plus one, 1 to 24.
        static const char* kNames[] = {"小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨",
                                       "立夏", "小满", "芒种", "夏至", "小暑", "大暑", "立秋", "处暑",
                                       "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};
        const auto& terms = solarTermsOfYear(*year);
        for (int n = 0; n < 24; ++n)
            std::cout << *year << '\t' << n + 1 << '\t' << kNames[n] << '\t' << eventLine(terms[n]) << '\n';
    } else {
        // Any first word other than --terms lands here; runChart only passes --terms or
        // --new-moons.
        for (const AstronomicalMoment& m : newMoonsOfYear(*year))
            std::cout << *year << '\t' << eventLine(m) << '\n';
    }
    return kExitOk;
}

}  // namespace

// Checks the four words of a moment; on a problem fills `error` and returns nullopt.
std::optional<BirthMoment> parseBirthMoment(const std::vector<std::string>& words, std::string& error) {
    int values[4];
    const char* names[] = {"year", "month", "day", "hour"};
    for (int i = 0; i < 4; ++i) {
        // Indexes four words without checking the size, so callers must pass at least four.
        auto v = parseInt(words[static_cast<size_t>(i)]);
        if (!v) {
            error =
                std::string("the ") + names[i] + " is not a whole number: " + words[static_cast<size_t>(i)];
            return std::nullopt;
        }
        values[i] = *v;
    }
    BirthMoment m{values[0], values[1], values[2], values[3]};
    // Only the first failing check sets `error`. Month and year are checked before isValidDate and
    // daysInMonth, so those see only months 1..12. For example, "2023 2 30 5" gives "the day 30
    // does not exist in 2023-2 (1-28)".
    if (m.year < kFirstYear || m.year > kLastYear)
        error = "the year " + std::to_string(m.year) + " is outside 1901-2048";
    else if (m.month < 1 || m.month > 12)
        error = "the month " + std::to_string(m.month) + " is outside 1-12";
    else if (!isValidDate(m.year, m.month, m.day))
        error = "the day " + std::to_string(m.day) + " does not exist in " + std::to_string(m.year) + "-" +
                std::to_string(m.month) + " (1-" + std::to_string(daysInMonth(m.year, m.month)) + ")";
    else if (m.hour < 0 || m.hour > 23)
        error = "the hour " + std::to_string(m.hour) + " is outside 0-23";
    else if (!chartCoversDate(m.year, m.month, m.day))
        error = "the chart serves the days from 1901-02-19 to 2048-12-31";
    // A non-empty `error` on entry is also read as failure, so callers pass an empty string.
    if (!error.empty()) return std::nullopt;
    return m;
}

int runChart(const Context& context) {
    const auto& a = context.args;
    // The choice is made by word count: "--batch" followed by extra words gets the usage message.
    if (a.size() == 1 && a[0] == "--batch") return chartBatch();
    if (a.size() == 2 && (a[0] == "--terms" || a[0] == "--new-moons")) return listEvents(a[0], a[1]);
    if (a.size() == 4) return chartOne(a);
    return fail("usage: lumivo-cli chart Y M D H | chart --batch | chart --terms Y | chart --new-moons Y");
}

}  // namespace lumivo::cli
