#pragma once
// Qt's PDF writer tells readers which character each glyph stands for by the first code point the font
// maps to that glyph. The CJK fonts draw a Kangxi radical (U+2F26 ⼦) with the glyph of its ideograph
// (U+5B50 子), and the radicals come first in code order: text copied out of the PDF, or read by
// pdftotext or a screen reader, would hold ⼦ where the page says 子, and a search for the name would
// not find it. This puts the ideograph in place of the radical in the PDF's character maps.
#include <QByteArray>
#include <QFont>

namespace lumivo {

// Rewrites the ToUnicode maps of `pdf` in place; `font` is the Chinese font the page is set in, whose
// own character map tells which ideograph a radical's glyph is. Every value keeps its length, so no
// offset of the file moves.
void mapRadicalsToIdeographs(QByteArray& pdf, const QFont& font);

}  // namespace lumivo
