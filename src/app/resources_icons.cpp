#include "resources_icons.h"

#include <QPainter>
#include <QPixmap>
#include <QString>

namespace lumivo::app {

QIcon programIcon() {
    return QIcon(QStringLiteral(":/lumivo/lumivo.svg"));
}

QIcon toolbarIcon(int image) {
    return QIcon(QStringLiteral(":/lumivo/toolbar/%1.svg").arg(image));
}

QIcon statusIcon(int image) {
    return QIcon(QStringLiteral(":/lumivo/status/%1.svg").arg(image));
}

QIcon exitIcon() {
    // A white cross on a red disc: it reads on light and dark looks alike, where the style's own
    // close icon is a dark cross that a dark look swallows.
    QIcon icon;
    for (int size : {16, 24, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xd0, 0x3b, 0x30));
        painter.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
        painter.setPen(QPen(Qt::white, size / 8.0, Qt::SolidLine, Qt::RoundCap));
        const qreal a = size * 0.32, b = size * 0.68;
        painter.drawLine(QPointF(a, a), QPointF(b, b));
        painter.drawLine(QPointF(a, b), QPointF(b, a));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon rowIcon() {
    static const QIcon icon(QStringLiteral(":/lumivo/row.svg"));
    return icon;
}

}  // namespace lumivo::app
