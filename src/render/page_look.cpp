/*
 * Holds the page view's extra style rules, built once on the first call, and picks the first
 * installed Chinese family from a fixed list in order of preference.
 */
#include "render/page_look.h"

#include <QFontDatabase>
#include <QStringList>

namespace lumivo {

const QString& pageStyleSheet() {
    static const QString style = QStringLiteral(
        "p { margin-top: 6px; margin-bottom: 8px; line-height: 150%; } li { line-height: 150%; }");
    return style;
}

QFont withChineseFamily(QFont font) {
    for (const char* family : {"Noto Sans CJK SC", "Noto Sans SC", "Source Han Sans SC",
                               "WenQuanYi Micro Hei", "Microsoft YaHei", "PingFang SC"}) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            // setFamilies replaces the whole family list, and the loop stops at the first family
            // found.
            font.setFamilies(QStringList{QString::fromLatin1(family)});
            break;
        }
    }
    return font;
}

}  // namespace lumivo
