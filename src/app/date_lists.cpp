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

}  // namespace

QStringList yearItems() {
    return numbers(1970, 2030);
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

void refillDateBoxes(std::initializer_list<DateBox> boxes) {
    for (const DateBox& b : boxes) {
        b.box->clear();
        b.box->addItems(b.items);
        b.box->setCurrentIndex(b.selected);
    }
}

std::optional<int> selectedNumber(const QComboBox* box) {
    bool ok = false;
    const int value = box->currentText().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace lumivo::app
