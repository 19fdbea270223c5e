#pragma once
// The fixed lists of the date combo boxes, and filling a set of them.
#include <QComboBox>
#include <QStringList>
#include <initializer_list>
#include <optional>

namespace lumivo::app {

QStringList yearItems();    // "1970" to "2030"
QStringList monthItems();   // "1" to "12"
QStringList dayItems();     // "1" to "31", whatever the month
QStringList hourItems();    // "0" to "23"
QStringList minuteItems();  // "0" to "59"
// Index of the default year, 2013, in yearItems().
constexpr int kDefaultYearIndex = 43;

// Empties each box, fills it with its list and selects the default date 2013-1-1 0:00 (index
// kDefaultYearIndex for a year list, the first item for the others).
struct DateBox {
    QComboBox* box;
    QStringList items;
    int selected;
};
void refillDateBoxes(std::initializer_list<DateBox> boxes);

// The selected item of a date box as a number; nothing when the box holds no number.
std::optional<int> selectedNumber(const QComboBox* box);

}  // namespace lumivo::app
