#include "resources_icons.h"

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

QIcon rowIcon() {
    static const QIcon icon(QStringLiteral(":/lumivo/row.svg"));
    return icon;
}

}  // namespace lumivo::app
