#include "window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace lumivo::app {
namespace {

// The frame a window manager adds around a window not yet shown: its own once it has been shown, else
// room for a title bar and thin borders.
QMargins frameOf(const QWidget* window) {
    const QRect frame = window->frameGeometry(), inner = window->geometry();
    if (window->isVisible() && frame != inner)
        return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                frame.bottom() - inner.bottom()};
    return {6, 32, 6, 6};
}

QRect freeArea(const QWidget* anchor) {
    QScreen* screen = anchor != nullptr ? anchor->screen() : nullptr;
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

QSize frameSize(const QWidget* window) {
    const QMargins m = frameOf(window);
    return window->size().grownBy(m);
}

}  // namespace

void placeInsideScreen(QWidget* window, QPoint topLeft, const QWidget* anchor) {
    const QRect area = freeArea(anchor);
    if (area.isEmpty()) return window->move(topLeft);
    const QMargins m = frameOf(window);
    const QSize room = area.size().shrunkBy(m);
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(std::min(window->width(), room.width()), std::min(window->height(), room.height()));
    const QSize outer = frameSize(window);
    const int x = std::clamp(topLeft.x(), area.left(), area.right() + 1 - outer.width());
    const int y = std::clamp(topLeft.y(), area.top(), area.bottom() + 1 - outer.height());
    window->move(x, y);  // a window's position is that of its frame
}

void placeOver(QWidget* window, const QWidget* owner) {
    const QRect over = owner->frameGeometry();
    const QSize outer = frameSize(window);
    placeInsideScreen(window, over.center() - QPoint(outer.width() / 2, outer.height() / 2), owner);
}

void placeBeside(QWidget* window, QWidget* owner) {
    const QRect area = freeArea(owner);
    const QRect next = owner->frameGeometry();
    const QSize outer = frameSize(window);
    const int gap = 8;
    if (next.right() + gap + outer.width() <= area.right() + 1)
        return placeInsideScreen(window, QPoint(next.right() + 1 + gap, next.top()), owner);
    if (next.left() - gap - outer.width() >= area.left())
        return placeInsideScreen(window, QPoint(next.left() - gap - outer.width(), next.top()), owner);
    // Neither side has room: the window goes to the side with more, and the owner (a small box the
    // parent works in) moves beside it where it fits, so that both stay in sight.
    const bool right = area.right() - next.right() >= next.left() - area.left();
    placeInsideScreen(window, QPoint(right ? area.right() + 1 - outer.width() : area.left(), next.top()),
                      owner);
    const QSize box = frameSize(owner);
    const int x = right ? window->x() - gap - box.width() : window->x() + frameSize(window).width() + gap;
    if (x >= area.left() && x + box.width() <= area.right() + 1)
        placeInsideScreen(owner, QPoint(x, next.top()), owner);
}

}  // namespace lumivo::app
