#include "render/pdf_text_map.h"

#include <QHash>
#include <QRawFont>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <vector>

namespace lumivo {
namespace {

bool isRadical(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2EFF) || (c >= 0x2F00 && c <= 0x2FDF);
}

// The ideograph each radical of the font is drawn as: the one the font maps to the same glyph, else
// the radical's compatibility form (every Kangxi radical has one).
class RadicalIdeographs {
  public:
    explicit RadicalIdeographs(const QFont& font) : font_(QRawFont::fromFont(font)) {
        if (!font_.isValid()) return;
        QString ideographs;
        for (char32_t c = 0x4E00; c <= 0x9FFF; ++c) ideographs += QChar(static_cast<char16_t>(c));
        const QList<quint32> glyphs = font_.glyphIndexesForString(ideographs);
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            if (glyphs[i] != 0 && !byGlyph_.contains(glyphs[i]))
                byGlyph_.insert(glyphs[i], static_cast<char16_t>(0x4E00 + i));
    }

    char16_t of(char16_t radical) const {
        if (font_.isValid()) {
            const QList<quint32> glyph = font_.glyphIndexesForString(QString(QChar(radical)));
            if (!glyph.isEmpty() && glyph[0] != 0)
                if (const auto it = byGlyph_.constFind(glyph[0]); it != byGlyph_.constEnd()) return *it;
        }
        const QString compatible = QString(QChar(radical)).normalized(QString::NormalizationForm_KC);
        return compatible.size() == 1 && !isRadical(compatible[0].unicode()) ? compatible[0].unicode()
                                                                             : radical;
    }

  private:
    QRawFont font_;
    QHash<quint32, char16_t> byGlyph_;
};

// The hex digits of a four-digit map value <2F26>, rewritten when it names a radical.
void mapValue(char* digits, const RadicalIdeographs& ideographs) {
    bool ok = false;
    const uint code = QByteArray(digits, 4).toUInt(&ok, 16);
    if (!ok || !isRadical(code)) return;
    const QByteArray replaced =
        QByteArray::number(ideographs.of(static_cast<char16_t>(code)), 16).toUpper().rightJustified(4, '0');
    std::copy_n(replaced.constData(), 4, digits);
}

// One map stream: in a bfchar line the second value is the text, in a bfrange line the third (when the
// range is one code) or the values of its array. The codes on the left are glyph numbers, left alone.
void mapStream(char* begin, char* end, const RadicalIdeographs& ideographs) {
    enum class Section { Other, Chars, Ranges } section = Section::Other;
    for (char* line = begin; line < end;) {
        char* lineEnd = std::find(line, end, '\n');
        const QByteArray text = QByteArray::fromRawData(line, lineEnd - line).trimmed();
        if (text.endsWith("beginbfchar")) {
            section = Section::Chars;
        } else if (text.endsWith("beginbfrange")) {
            section = Section::Ranges;
        } else if (text.startsWith("endbf")) {
            section = Section::Other;
        } else if (section != Section::Other) {
            std::vector<char*> values;  // where each <....> of the line begins
            bool inArray = false;
            std::vector<bool> arrayed;
            for (char* p = line; p < lineEnd; ++p) {
                if (*p == '[') inArray = true;
                if (*p == ']') inArray = false;
                if (*p == '<') {
                    values.push_back(p + 1);
                    arrayed.push_back(inArray);
                }
            }
            auto fourDigits = [&](char* at) { return at + 4 < lineEnd && at[4] == '>'; };
            for (size_t i = 0; i < values.size(); ++i) {
                const bool oneCodeRange =
                    values.size() == 3 && QByteArray(values[0], 4) == QByteArray(values[1], 4);
                const bool isText =
                    section == Section::Chars ? i == 1 : arrayed[i] || (i == 2 && oneCodeRange);
                if (isText && fourDigits(values[i])) mapValue(values[i], ideographs);
            }
        }
        line = lineEnd + 1;
    }
}

}  // namespace

void mapRadicalsToIdeographs(QByteArray& pdf, const QFont& font) {
    static const QRegularExpression reference(QStringLiteral(R"(/ToUnicode (\d+) 0 R)"));
    const RadicalIdeographs ideographs(font);
    const QString latin = QString::fromLatin1(pdf);
    for (auto it = reference.globalMatch(latin); it.hasNext();) {
        const QByteArray object = "\n" + it.next().captured(1).toLatin1() + " 0 obj";
        const qsizetype at = pdf.indexOf(object);
        if (at < 0) continue;
        const qsizetype streamAt = pdf.indexOf("stream\n", at);
        const qsizetype streamEnd = pdf.indexOf("endstream", streamAt);
        if (streamAt < 0 || streamEnd < 0) continue;
        char* data = pdf.data();
        mapStream(data + streamAt + 7, data + streamEnd, ideographs);
    }
}

}  // namespace lumivo
