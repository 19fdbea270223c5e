/*
 * Derives the four pillars of a birth moment and the lunar date text the chart shows. Stems,
 * branches and the sixty pillars are 1-based indexes into GBK strings of two-byte characters.
 * pillarIndexes counts the solar terms reached to place the year and month, counts days from a
 * fixed start for the day, and reads month and hour stems from five-row tables. fourPillars checks
 * the covered range first, and lunarDateText fills a format from its results.
 */
#include "chart/chart_calendar.h"

#include "chart/lunar_calendar.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

// Two-byte GBK characters picked out of a string of them, 1-based.
std::string characterAt(const std::string& characters, int position) {
    // A position of 0 or less, or one past the string's end, gives "" rather than a partial
    // character.
    if (position < 1 || static_cast<size_t>(position) * 2 > characters.size()) return {};
    return characters.substr(static_cast<size_t>(position - 1) * 2, 2);
}

const std::string& stems() {
    return "甲乙丙丁戊己庚辛壬癸"_gbk;
}
const std::string& branches() {
    return "子丑寅卯辰巳午未申酉戌亥"_gbk;
}

// Stem of the month pillar, by the stem of the year pillar (甲 or 己 in the first row ... 戊 or 癸 in the
// fifth) and the month branch (子 first). The 寅 month opens the year; 子 and 丑 close it.
int monthStem(int yearStem, int monthBranch) {
    static const std::string* const kRows[] = {
        &"丙丁丙丁戊己庚辛壬癸甲乙"_gbk, &"戊己戊己庚辛壬癸甲乙丙丁"_gbk, &"庚辛庚辛壬癸甲乙丙丁戊己"_gbk,
        &"壬癸壬癸甲乙丙丁戊己庚辛"_gbk, &"甲乙甲乙丙丁戊己庚辛壬癸"_gbk,
    };
    // find gives the byte offset of the stem in the stem string, and / 2 + 1 turns it back into a
    // 1-based stem: 丙 at byte 4 gives 3.
    return static_cast<int>(stems().find(characterAt(*kRows[(yearStem - 1) % 5], monthBranch)) / 2) + 1;
}

// Stem of the hour pillar, by the stem of the day pillar and the hour branch (子 first).
int hourStem(int dayStem, int hourBranch) {
    static const std::string* const kRows[] = {
        &"甲乙丙丁戊己庚辛壬癸甲乙"_gbk, &"丙丁戊己庚辛壬癸甲乙丙丁"_gbk, &"戊己庚辛壬癸甲乙丙丁戊己"_gbk,
        &"庚辛壬癸甲乙丙丁戊己庚辛"_gbk, &"壬癸甲乙丙丁戊己庚辛壬癸"_gbk,
    };
    return static_cast<int>(stems().find(characterAt(*kRows[(dayStem - 1) % 5], hourBranch)) / 2) + 1;
}

int stemOf(int index) {
    return (index - 1) % 10 + 1;
}
int branchOf(int index) {
    return (index - 1) % 12 + 1;
}

int combine(int stem, int branch) {
    for (int i = 1; i <= 60; ++i)
        if (stemOf(i) == stem && branchOf(i) == branch) return i;
    return 0;
}

struct PillarIndexes {
    int year, month, day, hour;
};

PillarIndexes pillarIndexes(const BirthMoment& m) {
    // The latest term of the year reached by H:00:00 of the day; a term at exactly that second counts.
    const auto& terms = solarTermsOfYear(m.year);
    const CstSecond moment = cstSecondOf(m.year, m.month, m.day, m.hour);
    int t = 0;
    while (t < 24 && terms[t].cst <= moment) ++t;

    // Worked: 2013 gives 112 % 60 + 38 = 90, less 60 is 30, which is stem 10 and branch 6, 癸巳; a
    // moment before 立春 steps back to 29, 壬辰.
    int year = (m.year - 1901) % 60 + 38;  // 1901 is 辛丑
    if (year > 60) year -= 60;
    if (t <= 2 && --year == 0) year = 60;  // before 立春 the year is still the previous one

    // Two terms per month: t = 3 or 4 gives (t - 1) / 2 + 2 = 3, 寅; t = 1 or 2 gives 丑; t = 0
    // counts as 24 and wraps from 13 to 子.
    int monthBranch = ((t == 0 ? 24 : t) - 1) / 2 + 2;
    if (monthBranch > 12) monthBranch -= 12;
    const int month = combine(monthStem(stemOf(year), monthBranch), monthBranch);

    // Only covered dates reach here, so the difference is not negative; % 60 + 16 stays in 16..75,
    // and one subtraction brings it into 1..60.
    int day =
        static_cast<int>((julianDayNumber(m.year, m.month, m.day) - julianDayNumber(1901, 1, 1)) % 60) + 16;
    if (day > 60) day -= 60;                   // 1 January 1901 is 己卯
    // From 23:00 the day pillar is already the next of the sixty, and the 子 hour below takes its
    // stem from that next day.
    if (m.hour == 23 && ++day == 61) day = 1;  // the day turns at 23:00

    // Two clock hours per branch: 1 and 2 give 丑, 11 and 12 give 午, and 23 and 0 give 子.
    const int hourBranch = m.hour == 23 || m.hour == 0 ? 1 : (m.hour - 1) / 2 + 2;
    const int hour = combine(hourStem(stemOf(day), hourBranch), hourBranch);
    return {year, month, day, hour};
}

}  // namespace

bool chartCoversDate(int year, int month, int day) {
    if (!isValidDate(year, month, day)) return false;
    int64_t n = julianDayNumber(year, month, day);
    return n >= julianDayNumber(1901, 2, 19) && n <= julianDayNumber(2048, 12, 31);
}

bool birthMomentExists(const BirthMoment& m) {
    return isValidDate(m.year, m.month, m.day) && m.hour >= 0 && m.hour <= 23;
}

std::string ChartCalendar::stemName(int stem) {
    return characterAt(stems(), stem);
}

std::string ChartCalendar::branchName(int branch) {
    return characterAt(branches(), branch);
}

std::string ChartCalendar::sexagenaryName(int index) {
    if (index < 1 || index > 60) return {};
    return stemName(stemOf(index)) + branchName(branchOf(index));
}

int ChartCalendar::sexagenaryIndex(std::string_view name) {
    for (int i = 1; i <= 60; ++i)
        if (name == sexagenaryName(i)) return i;
    return 0;
}

bool ChartCalendar::fourPillars(const BirthMoment& moment, std::string& year, std::string& month,
                                std::string& day, std::string& hour) {
    // Years up to 1900 leave the four outputs untouched and report false; every other case reports
    // true.
    if (moment.year <= 1900) return false;
    if (!chartCoversDate(moment.year, moment.month, moment.day) || moment.hour < 0 || moment.hour > 23) {
        // A date outside the covered range, or an hour outside 0..23, gives four empty names.
        year.clear(), month.clear(), day.clear(), hour.clear();
        return true;
    }
    PillarIndexes p = pillarIndexes(moment);
    year = sexagenaryName(p.year);
    month = sexagenaryName(p.month);
    day = sexagenaryName(p.day);
    hour = sexagenaryName(p.hour);
    return true;
}

std::string ChartCalendar::lunarMonthName(int month, bool leap) {
    if (month < 1 || month > 12) return {};
    std::string name = month == 11   ? "冬"_gbk
                       : month == 12 ? "腊"_gbk
                                     : characterAt("正二三四五六七八九十"_gbk, month);
    return (leap ? "闰"_gbk : std::string()) + name + "月"_gbk;
}

std::string ChartCalendar::lunarDayName(int day) {
    const std::string& digits = "一二三四五六七八九十"_gbk;
    if (day < 1 || day > 30) return {};
    if (day == 20) return "二十"_gbk;
    if (day == 30) return "三十"_gbk;
    const std::string& prefix = day <= 10 ? "初"_gbk : day < 20 ? "十"_gbk : "廿"_gbk;
    // 11 gives prefix 十 and 11 % 10 = 1, so 十一; 25 gives 廿五; 10 gives 初十, since day <= 10 picks
    // digit 10.
    return prefix + characterAt(digits, day <= 10 ? day : day % 10);
}

std::string ChartCalendar::lunarDateText(const BirthMoment& moment, std::string_view format) {
    std::string yearPillar, monthPillar, dayPillar, hourPillar;
    fourPillars(moment, yearPillar, monthPillar, dayPillar, hourPillar);
    LunarDate lunar;
    if (chartCoversDate(moment.year, moment.month, moment.day))
        lunar = lunarDateOf(moment.year, moment.month, moment.day);
    const int yearIndex = sexagenaryIndex(yearPillar);

    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(format[i]);
        // The lead and trail bytes are copied together, so a trail byte is never read on its own
        // as an ASCII character.
        if (c >= 0x81 && i + 1 < format.size()) {  // a two-byte character is copied whole
            text.append(format.substr(i, 2));
            ++i;
            continue;
        }
        // A lone '%' at the end is copied as it is.
        if (c != '%' || i + 1 == format.size()) {
            text.push_back(format[i]);
            continue;
        }
        switch (format[++i]) {
            case 'Y':
                text += yearPillar;
                break;
            case 'M':
                text += lunarMonthName(lunar.month, lunar.leap);
                break;
            case 'D':
                text += lunarDayName(lunar.day);
                break;
            case 'S':
                if (yearIndex > 0) text += characterAt("鼠牛虎兔龙蛇马羊猴鸡狗猪"_gbk, branchOf(yearIndex));
                break;
            case 'y':
                text += std::to_string(moment.year);
                break;
            case 'm':
                text += std::to_string(moment.month);
                break;
            case 'd':
                text += std::to_string(moment.day);
                break;
            default:
                text.append(format.substr(i - 1, 2));
                break;
        }
    }
    return text;
}

}  // namespace lumivo
