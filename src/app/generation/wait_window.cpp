/*
 * BusyDots paints a ring of kDots dots. A 90 ms timer, running only between show and hide,
 * advances step_ modulo 8 and repaints, so one turn of the ring takes 720 ms. WaitWindow is a
 * frameless tool window of fixed size 380×52 holding the ring and a label. showOverOwner centres
 * it on its owner, and paintEvent draws its background and border.
 */
#include "generation/wait_window.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QtMath>

namespace lumivo::app {
namespace {
constexpr int kDots = 8;
}

BusyDots::BusyDots(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("等待动画"));
    // Fixed at the 28×28 sizeHint.
    setFixedSize(sizeHint());
    timer_.setInterval(90);
    connect(&timer_, &QTimer::timeout, this, [this] {
        step_ = (step_ + 1) % kDots;
        update();
    });
}

void BusyDots::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF centre(width() / 2.0, height() / 2.0);
    // For 28×28 the radius is 14 − 4 = 10, leaving room for dots of radius 2.6 inside the widget.
    const qreal radius = qMin(width(), height()) / 2.0 - 4;
    QColor colour = palette().color(QPalette::Highlight);
    for (int i = 0; i < kDots; ++i) {
        // The dot at the current step is the darkest; the ones behind it fade.
        int behind = (step_ - i + kDots) % kDots;
        // behind 0 gives alpha 1.0 and behind 7 gives 0.23.
        colour.setAlphaF(1.0 - behind * 0.11);
        painter.setBrush(colour);
        // The −π/2 offset puts dot 0 at the top. With y growing downward, rising i runs clockwise.
        qreal angle = 2 * M_PI * i / kDots - M_PI / 2;
        QPointF at = centre + QPointF(radius * qCos(angle), radius * qSin(angle));
        painter.drawEllipse(at, 2.6, 2.6);
    }
}

void BusyDots::showEvent(QShowEvent* event) {
    timer_.start();
    QWidget::showEvent(event);
}

void BusyDots::hideEvent(QHideEvent* event) {
    timer_.stop();
    QWidget::hideEvent(event);
}

// As a Tool window with an owner, it stays above the owner.
WaitWindow::WaitWindow(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("WaitWindow"));
    setWindowTitle(QStringLiteral("请稍等"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    dots = new BusyDots(this);
    text = new QLabel(QStringLiteral("正在生成,请稍等一下......"), this);
    text->setObjectName(QStringLiteral("等待文字"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->setSpacing(12);
    layout->addWidget(dots);
    layout->addWidget(text, 1);
    setFixedSize(380, 52);
}

void WaitWindow::showOverOwner() {
    if (QWidget* owner = parentWidget()) {
        // The owner's centre is mapped to global coordinates because this is a top-level window,
        // positioned on the screen.
        QPoint centre = owner->mapToGlobal(owner->rect().center());
        move(centre - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
}

void WaitWindow::paintEvent(QPaintEvent*) {
    // A plain strip with a thin border: a frameless window has no frame of its own.
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Mid));
    // Shrinking the rectangle by one pixel keeps the right and bottom lines of the border inside
    // the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace lumivo::app
