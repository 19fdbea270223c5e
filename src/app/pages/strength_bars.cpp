/*
 * Draws a birth chart's five element strengths as bars. setTenths stores the values and asks for a
 * repaint, and paintEvent draws one row per element: its name, a coloured bar scaled against
 * kFullTenths, and the value as text. sizeHint and paintEvent use the same row height (font height
 * plus 4), so the hinted height fits five rows with a 2-pixel margin above and below.
 */
#include "pages/strength_bars.h"

#include <QPainter>
#include <algorithm>

#include "chart/balance_text.h"
#include "gbk_text.h"

namespace lumivo::app {
namespace {

// The colours people link with the elements: green wood, red fire, ochre earth, gold metal, blue water.
const QColor kColours[5] = {QColor(0x4F, 0x9A, 0x48), QColor(0xD2, 0x55, 0x3F), QColor(0xB8, 0x8A, 0x3C),
                            QColor(0xC9, 0xA2, 0x27), QColor(0x3F, 0x7C, 0xC4)};
// The eight characters weigh 9.0 together: the scale holds any one element's share.
constexpr int kFullTenths = 90;

}  // namespace

StrengthBars::StrengthBars(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("图形_五行力量"));
    // Only the width stretches, so the extra width goes to the bars; the height stays at sizeHint.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StrengthBars::setTenths(const std::array<int, 5>& tenths) {
    tenths_ = tenths;
    update();
}

QSize StrengthBars::sizeHint() const {
    const int line = fontMetrics().height() + 4;
    return {360, line * 5 + 4};
}

void StrengthBars::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm = fontMetrics();
    const int line = fm.height() + 4;
    const int labelWidth = fm.horizontalAdvance(QStringLiteral("木")) + 8;
    const int numberWidth = fm.horizontalAdvance(QStringLiteral("9.0")) + 8;
    // The bar area keeps at least 40 pixels even when the widget is narrower than the label and
    // number columns together.
    const int barSpace = std::max(40, width() - labelWidth - numberWidth);
    for (int e = 0; e < 5; ++e) {
        const int y = 2 + e * line;
        const int tenths = tenths_[static_cast<size_t>(e)];
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRect(0, y, labelWidth, line), Qt::AlignLeft | Qt::AlignVCenter, fromGbk(elementName(e)));
        // Integer scaling against 90 tenths: with barSpace 300 and tenths 45, 300 * 45 / 90 = 150,
        // half the area; 90 tenths fills it exactly.
        const int length = barSpace * tenths / kFullTenths;
        p.fillRect(QRect(labelWidth, y + 3, length, line - 6), kColours[e]);
        // The number starts 4 pixels after the bar's end, so it moves with the bar's length.
        p.drawText(QRect(labelWidth + length + 4, y, numberWidth, line), Qt::AlignLeft | Qt::AlignVCenter,
                   fromGbk(strengthText(tenths)));
    }
}

}  // namespace lumivo::app
