#pragma once
// The border between the core's GBK text and the widgets' QString.
#include <QString>
#include <string>

#include "text/gbk.h"

namespace lumivo::app {

// GBK to QString; text that is not valid GBK gives "".
inline QString fromGbk(const std::string& gbk) {
    return QString::fromStdString(gbkToUtf8(gbk));
}

// QString to GBK; a character GBK cannot hold becomes "?".
inline std::string toGbk(const QString& text) {
    return utf8ToGbk(text.toStdString());
}

}  // namespace lumivo::app
