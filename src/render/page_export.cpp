#include "render/page_export.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <cmath>
#include <memory>

#include "render/page_paging.h"
#include "render/pdf_text_map.h"
#include "text/gbk.h"

namespace lumivo {
namespace {

// The PDF: A4 at 300 dpi with 12 mm margins, the page laid out as wide as the detail window shows it.
constexpr int kPdfDpi = 300;
constexpr qreal kPdfMarginMm = 12;
constexpr qreal kPdfLayoutWidth = 760;
// The picture: laid out as a phone's screen is wide, drawn at twice that (1,200 pixels across).
constexpr qreal kPictureLayoutWidth = 600;
constexpr qreal kPictureScale = 2;
// QImage holds at most 2 GB; a page this tall is not a picture anyone can look at anyway.
constexpr qreal kPictureMaxHeight = 30000;

// lumivo-cli has no application object: text layout needs one, on a platform that needs no display.
class GuiApplicationForCall {
  public:
    GuiApplicationForCall() {
        if (QCoreApplication::instance() != nullptr) return;
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) argc_ = 3;
        application_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    bool ready() const { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

  private:
    char name_[11] = "lumivo-cli";
    char option_[10] = "-platform";
    char platform_[10] = "offscreen";
    char* argv_[4] = {name_, option_, platform_, nullptr};
    int argc_ = 1;
    std::unique_ptr<QGuiApplication> application_;
};

QByteArray pdfOf(const PageLayout& layout) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfDpi);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    writer.setTitle(layout.title());
    writer.setCreator(QStringLiteral("Lumivo"));
    const QRectF paper = writer.pageLayout().fullRectPixels(kPdfDpi);
    const qreal margin = kPdfMarginMm / 25.4 * kPdfDpi;
    const qreal scale = (paper.width() - 2 * margin) / layout.width();
    const std::vector<PageSpan> pages = layout.spans((paper.height() - 2 * margin) / scale);
    QPainter painter;
    if (!painter.begin(&writer)) return {};
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) writer.newPage();
        // The whole sheet in the page's colour, as the window shows it.
        painter.fillRect(paper, layout.background());
        painter.save();
        painter.translate(margin, margin);
        painter.scale(scale, scale);
        layout.paint(painter, pages[i]);
        painter.restore();
    }
    painter.end();
    QByteArray pdf = buffer.data();
    mapRadicalsToIdeographs(pdf, layout.font());
    return pdf;
}

QByteArray pictureOf(const PageLayout& layout) {
    const qreal height = std::ceil(layout.height());
    if (height > kPictureMaxHeight) return {};
    QImage image(static_cast<int>(layout.width() * kPictureScale), static_cast<int>(height * kPictureScale),
                 QImage::Format_RGB32);
    if (image.isNull()) return {};
    image.fill(layout.background());
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.scale(kPictureScale, kPictureScale);
    layout.paint(painter, {0, height});
    painter.end();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return {};
    return buffer.data();
}

}  // namespace

bool canRenderPages() {
    return true;
}

WriteResult exportPage(std::string_view gbkHtml, const std::filesystem::path& target, PageFormat format) {
    if (format == PageFormat::Html) return replaceFile(target, gbkHtml, Durability::Unsynced);
    const GuiApplicationForCall application;
    if (!application.ready()) return {"no Qt application to lay out the page with"};
    const PageLayout layout(QString::fromStdString(gbkToUtf8(gbkHtml)),
                            format == PageFormat::Pdf ? kPdfLayoutWidth : kPictureLayoutWidth);
    const QByteArray bytes = format == PageFormat::Pdf ? pdfOf(layout) : pictureOf(layout);
    if (bytes.isEmpty())
        return {target.string() + ": the page could not be drawn" +
                (format == PageFormat::Png ? " (too tall for one picture)" : "")};
    return replaceFile(target, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                       Durability::Unsynced);
}

}  // namespace lumivo
