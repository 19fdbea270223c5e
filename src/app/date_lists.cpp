/*
 * Supplies the number lists of the date combo boxes and keeps those boxes consistent. today()
 * reads a replaceable clock held in one function-local static pointer. fillDateBoxesWithToday uses
 * it to select a date clamped to 1901–2048. keepDaysOfMonth ties the year and month boxes to the
 * day box so that the day list follows the month's length. selectNumber and selectedNumber convert
 * between box text and numbers.
 */
#include "date_lists.h"

#include <QSignalBlocker>
#include <algorithm>

namespace lumivo::app {
namespace {

// The lists are written as plain comma-separated texts and cut at "," when used.
QStringList numbers(int first, int last) {
    // For 1..3 the text is "1,2,3", which the split turns back into three items.
    QString text;
    for (int n = first; n <= last; ++n)
        text += QString::number(n) + (n < last ? QStringLiteral(",") : QString());
    return text.split(QLatin1Char(','));
}

// Returns a reference to the static pointer so that setDateClock can replace it; the clock pointed
// at is not owned.
const Clock*& dateClock() {
    static const Clock* clock = &systemClock();
    return clock;
}

// The selection is by index, so it relies on each list starting at its first number: year 2024 is
// index 2024 − 1901 = 123.
void refill(QComboBox* box, const QStringList& items, int selected) {
    if (box == nullptr) return;
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(selected);
}

}  // namespace

QDate today() {
    const CalendarDay day = dateClock()->today();
    return {day.year, day.month, day.day};
}

void setDateClock(const Clock* clock) {
    dateClock() = clock != nullptr ? clock : &systemClock();
}

QStringList yearItems() {
    return numbers(kFirstYear, kLastYear);
}
QStringList monthItems() {
    return numbers(1, 12);
}
QStringList dayItems() {
    return numbers(1, 31);
}
QStringList dayItems(int year, int month) {
    const QDate first(year, month, 1);
    // A month outside 1..12 makes the QDate invalid, so dayItems(0, 0), which comes from boxes
    // without numbers, gives the full 1–31.
    if (year < kFirstYear || year > kLastYear || !first.isValid()) return dayItems();
    return numbers(1, first.daysInMonth());
}
QStringList hourItems() {
    return numbers(0, 23);
}
QStringList minuteItems() {
    return numbers(0, 59);
}

void fillDateBoxesWithToday(const DateBoxes& boxes) {
    QDate day = today();
    // A clock date before 1901 opens at 1 January 1901, and one after 2048 opens at 31 December
    // 2048.
    if (!day.isValid() || day.year() < kFirstYear) day = QDate(kFirstYear, 1, 1);
    if (day.year() > kLastYear) day = QDate(kLastYear, 12, 31);
    refill(boxes.year, yearItems(), day.year() - kFirstYear);
    refill(boxes.month, monthItems(), day.month() - 1);
    // The day list is built for the selected month, so today's day index always falls inside it.
    refill(boxes.day, dayItems(day.year(), day.month()), day.day() - 1);
    refill(boxes.hour, hourItems(), 0);
    refill(boxes.minute, minuteItems(), 0);
}

void keepDaysOfMonth(QComboBox* year, QComboBox* month, QComboBox* day) {
    auto follow = [year, month, day] {
        const std::optional<int> y = selectedNumber(year), m = selectedNumber(month);
        const QStringList items = dayItems(y.value_or(0), m.value_or(0));
        // Equal counts mean the month's length did not change, so nothing is refilled. An empty
        // day box, one not yet filled, is left alone.
        if (day->count() == items.size() || day->count() == 0) return;
        const QString before = day->currentText();
        // Worked case: day 31 with February 2023 chosen gives keep = min(31, 28) = 28, so index 27
        // is selected.
        const int keep = std::min(selectedNumber(day).value_or(1), static_cast<int>(items.size()));
        {
            // One change for the listeners, the day as it ends up; never an empty list in between.
            const QSignalBlocker quiet(day);
            day->clear();
            day->addItems(items);
            day->setCurrentIndex(keep - 1);
        }
        // The blocker hid the refill's signals, so one signal is sent by hand, and only when the
        // shown day actually changed.
        if (day->currentText() != before) Q_EMIT day->currentIndexChanged(day->currentIndex());
    };
    QObject::connect(year, &QComboBox::currentIndexChanged, day, follow);
    QObject::connect(month, &QComboBox::currentIndexChanged, day, follow);
}

bool selectNumber(QComboBox* box, int value) {
    // Matching is by exact text, so a value outside the list fails and the selection stays as it
    // was.
    const int index = box->findText(QString::number(value));
    if (index < 0) return false;
    box->setCurrentIndex(index);
    return true;
}

std::optional<int> selectedNumber(const QComboBox* box) {
    bool ok = false;
    // An empty box or text that is not a number gives nullopt.
    const int value = box->currentText().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace lumivo::app
