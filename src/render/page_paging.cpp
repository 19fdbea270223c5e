#include "render/page_paging.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "render/page_look.h"

namespace lumivo {
namespace {

constexpr int kDotsPerMetreAt96Dpi = 3780;  // 96 / 0.0254

// Where a page may end, by preference: above a section, above a row of a section's table, above a line.
struct BreakPoints {
    std::vector<qreal> sections, rows, lines;
};

qreal rowTop(const QTextDocument& document, QTextTable& table, int row) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    qreal top = std::numeric_limits<qreal>::infinity();
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        if (!cell.isValid() || cell.row() != row) continue;  // a cell spanning from a row above
        top = std::min(top, layout->blockBoundingRect(document.findBlock(cell.firstPosition())).top());
    }
    // The row's background begins a cell padding above its text; the break goes into the spacing above.
    const QTextTableFormat format = table.format();
    return top - format.cellPadding() - format.cellSpacing() / 2;
}

BreakPoints breakPoints(const QTextDocument& document) {
    BreakPoints points;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const qreal top = layout->blockBoundingRect(block).top();
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) points.lines.push_back(top + lines->lineAt(i).y());
    }
    // A section breaks where the space above it begins (the spacer line under the section before): a
    // table's frame is drawn a little above its box, and a break right at the box would leave that
    // sliver at the foot of the page before.
    qreal above = 0;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        const QRectF box = layout->frameBoundingRect(frame);
        qreal at = box.top();
        for (qreal line : points.lines)
            if (line >= above && line < at) at = line;
        points.sections.push_back(at);
        above = box.bottom();
        if (auto* table = qobject_cast<QTextTable*>(frame))
            for (int row = 1; row < table->rows(); ++row)
                if (const qreal top = rowTop(document, *table, row); std::isfinite(top))
                    points.rows.push_back(top);
    }
    return points;
}

// The lowest point of `points` above `limit` and below `floor`, or nothing.
std::optional<qreal> lowestBreak(const std::vector<qreal>& points, qreal floor, qreal limit) {
    std::optional<qreal> best;
    for (qreal y : points)
        if (y > floor && y <= limit && (!best || y > *best)) best = y;
    return best;
}

}  // namespace

PageLayout::PageLayout(const QString& html, qreal width)
    : width_(width), metrics_(1, 1, QImage::Format_RGB32) {
    metrics_.setDotsPerMeterX(kDotsPerMetreAt96Dpi);
    metrics_.setDotsPerMeterY(kDotsPerMetreAt96Dpi);
    document_.documentLayout()->setPaintDevice(&metrics_);
    document_.setDefaultFont(withChineseFamily(document_.defaultFont()));
    document_.setDefaultStyleSheet(pageStyleSheet());
    document_.setDocumentMargin(0);
    document_.setHtml(html);
    document_.setTextWidth(width);
}

qreal PageLayout::height() const {
    return document_.size().height();
}

QColor PageLayout::background() const {
    const QBrush brush = document_.rootFrame()->frameFormat().background();
    return brush.style() == Qt::NoBrush ? QColor(Qt::white) : brush.color();
}

QString PageLayout::title() const {
    return document_.metaInformation(QTextDocument::DocumentTitle);
}

std::vector<PageSpan> PageLayout::spans(qreal pageHeight) const {
    const BreakPoints points = breakPoints(document_);
    const qreal end = height();
    std::vector<PageSpan> pages;
    for (qreal top = 0; top < end - 0.5;) {
        const qreal limit = top + pageHeight;
        qreal bottom = end;
        if (limit < end) {
            // A section boundary in the lower half of the page; else the lowest row or line boundary; a
            // line taller than a page (none in the program's pages) is cut at the page's end.
            std::optional<qreal> at = lowestBreak(points.sections, top + pageHeight / 2, limit);
            if (!at) at = lowestBreak(points.rows, top + pageHeight / 4, limit);
            if (!at) at = lowestBreak(points.lines, top, limit);
            bottom = at ? *at : limit;
        }
        pages.push_back({top, bottom});
        top = bottom;
    }
    return pages;
}

void PageLayout::paint(QPainter& painter, const PageSpan& band) const {
    const QRectF area(0, band.top, width_, band.bottom - band.top);
    painter.save();
    painter.translate(0, -band.top);
    painter.setClipRect(area);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = area;
    // Text without a colour of its own is black on paper, whatever the look on screen.
    context.palette.setColor(QPalette::Text, Qt::black);
    document_.documentLayout()->draw(&painter, context);
    painter.restore();
}

}  // namespace lumivo
