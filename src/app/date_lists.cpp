#include "date_lists.h"

namespace lumivo::app {
namespace {

// The lists are written as plain comma-separated texts and cut at "," when used.
QStringList numbers(int first, int last) {
    QString text;
    for (int n = first; n <= last; ++n)
        text += QString::number(n) + (n < last ? QStringLiteral(",") : QString());
    return text.split(QLatin1Char(','));
}

std::function<QDate()>& todayProvider() {
    static std::function<QDate()> provider;
    return provider;
}

void refill(QComboBox* box, const QStringList& items, int selected) {
    if (box == nullptr) return;
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(selected);
}

}  // namespace

QDate today() {
    return todayProvider() ? todayProvider()() : QDate::currentDate();
}

void setTodayProvider(std::function<QDate()> provider) {
    todayProvider() = std::move(provider);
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
QStringList hourItems() {
    return numbers(0, 23);
}
QStringList minuteItems() {
    return numbers(0, 59);
}

void fillDateBoxesWithToday(const DateBoxes& boxes) {
    QDate day = today();
    if (!day.isValid() || day.year() < kFirstYear) day = QDate(kFirstYear, 1, 1);
    if (day.year() > kLastYear) day = QDate(kLastYear, 12, 31);
    refill(boxes.year, yearItems(), day.year() - kFirstYear);
    refill(boxes.month, monthItems(), day.month() - 1);
    refill(boxes.day, dayItems(), day.day() - 1);
    refill(boxes.hour, hourItems(), 0);
    refill(boxes.minute, minuteItems(), 0);
}

std::optional<int> selectedNumber(const QComboBox* box) {
    bool ok = false;
    const int value = box->currentText().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace lumivo::app
