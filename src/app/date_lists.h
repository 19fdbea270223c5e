#pragma once
// The fixed lists of the date combo boxes, and filling a set of them.
#include <QComboBox>
#include <QDate>
#include <QStringList>
#include <initializer_list>
#include <optional>

#include "time/clock.h"

namespace lumivo::app {

QStringList yearItems();   // "1901" to "2048", the years of the birth chart
QStringList monthItems();  // "1" to "12"
QStringList dayItems();    // "1" to "31"
// "1" to the last day of the month ("1" to "29" for February 2012); "1" to "31" when the year or the
// month is not a number of the lists.
QStringList dayItems(int year, int month);
QStringList hourItems();    // "0" to "23"
QStringList minuteItems();  // "0" to "59"
inline constexpr int kFirstYear = 1901;
inline constexpr int kLastYear = 2048;

// Today's date as the date lists open at it, by the lists' clock: the machine's, unless another is set
// (a test's, which must outlive its use; null restores the machine's).
QDate today();
void setDateClock(const Clock* clock);

// Empties the boxes and fills them with their lists, today's date selected with hour and minute 0 (a
// day outside the years of the lists selects the nearest of them). Any box may be null. The day list
// holds the days of the selected month.
struct DateBoxes {
    QComboBox* year = nullptr;
    QComboBox* month = nullptr;
    QComboBox* day = nullptr;
    QComboBox* hour = nullptr;
    QComboBox* minute = nullptr;
};
void fillDateBoxesWithToday(const DateBoxes& boxes);

// Keeps the day list at the days of the month that the year and month boxes select: a month chosen
// afterwards refills it, keeping the chosen day or, when the month is shorter, its last day. So no
// date that the calendar does not have (30 February) can be chosen.
void keepDaysOfMonth(QComboBox* year, QComboBox* month, QComboBox* day);

// Selects `value` in a date box; false when the box does not offer it.
bool selectNumber(QComboBox* box, int value);

// The selected item of a date box as a number; nothing when the box holds no number.
std::optional<int> selectedNumber(const QComboBox* box);

}  // namespace lumivo::app
