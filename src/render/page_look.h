#pragma once
// What the program's pages look like wherever they are shown or written: the few rules the page view
// adds to the pages' own style, and the Chinese font that everything is set in.
#include <QFont>
#include <QString>

namespace lumivo {

// Rich text of the page view: a little more air than the toolkit's defaults. The pages themselves stay
// as they are; only what they leave open is set here.
const QString& pageStyleSheet();

// `font` set in the first installed family that draws the simplified forms (Noto Sans CJK SC and the
// like); unchanged when none is installed. Without a Chinese locale the system's fallback may pick the
// Japanese forms of the same characters.
QFont withChineseFamily(QFont font);

}  // namespace lumivo
