/*
 * Builds the 关于软件 window: the program icon on the left, and beside it a column with the product
 * line, a short purpose and an optional clickable web address. The window deletes itself on close,
 * so its label pointers are not valid after that.
 */
#include "about_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "resources_icons.h"
#include "shell_open.h"

namespace lumivo::app {

AboutWindow::AboutWindow(const QString& webAddress, QWidget* owner) : QWidget(owner, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("关于软件"));
    setWindowIcon(programIcon());

    picture = new QLabel;
    picture->setFixedSize(300, 294);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(programIcon().pixmap(QSize(240, 240)));

    product = new QLabel(QStringLiteral("Lumivo      版本：V1.8"));
    QFont big = product->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    product->setFont(big);
    auto* purpose =
        new QLabel(QStringLiteral("为新生宝宝起名：七种起名方式，五格数理评分，生辰八字，姓名详解。"));
    purpose->setWordWrap(true);

    // The label shows the address HTML-escaped, but a press opens the raw webAddress captured by
    // value.
    website = new ClickableLabel(QStringLiteral("官方网站：%1").arg(webAddress.toHtmlEscaped()));
    website->setCursor(Qt::PointingHandCursor);
    website->setForegroundRole(QPalette::Link);
    QFont underlined = website->font();
    underlined.setUnderline(true);
    website->setFont(underlined);
    website->setVisible(!webAddress.isEmpty());
    connect(website, &ClickableLabel::pressed, this, [webAddress] { openWithShell(webAddress); });

    auto* text = new QVBoxLayout;
    // The stretches above and below the text centre the text block vertically beside the picture.
    text->addStretch();
    text->addWidget(product);
    text->addSpacing(12);
    text->addWidget(purpose);
    text->addSpacing(24);
    text->addWidget(website);
    text->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picture);
    layout->addSpacing(12);
    // Stretch factor 1 gives the text column all the extra width, while the picture keeps its
    // fixed 300 by 294.
    layout->addLayout(text, 1);
    resize(678, 338);
}

}  // namespace lumivo::app
