#pragma once
// A page laid out once, at a fixed width, as the program's page view lays it out; painted band by band
// onto A4 pages or whole onto one picture. Pages break where a reader expects it: between two
// sections (the page's tables), else between two rows of a table, else between two lines, never
// through a line of text.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTextDocument>
#include <vector>

namespace lumivo {

struct PageSpan {
    qreal top = 0, bottom = 0;  // in layout pixels
};

class PageLayout {
  public:
    // `html` laid out `width` layout pixels wide (96 to the inch, whatever the screen).
    PageLayout(const QString& html, qreal width);
    PageLayout(const PageLayout&) = delete;
    PageLayout& operator=(const PageLayout&) = delete;

    qreal width() const { return width_; }
    qreal height() const;
    // The page's own background (its body colour), white when it sets none.
    QColor background() const;
    QString title() const;
    const QTextDocument& document() const { return document_; }
    // The font of text that sets none of its own (the Chinese font).
    QFont font() const { return document_.defaultFont(); }

    // The bands of pages at most `pageHeight` tall, from the top of the page to its end.
    std::vector<PageSpan> spans(qreal pageHeight) const;
    // Paints the band at the painter's origin, in the page's own colours (not the look on screen).
    void paint(QPainter& painter, const PageSpan& band) const;

  private:
    qreal width_;
    QImage metrics_;  // the paint device of the layout: 96 dpi, so that the layout is the same everywhere
    QTextDocument document_;
};

}  // namespace lumivo
