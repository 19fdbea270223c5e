#pragma once
// Where the program's own windows open: over or beside the window they belong to, and always whole
// inside the free area of the screen (not under a panel, not off an edge), shrunk when the screen is
// smaller than the window.
#include <QWidget>

namespace lumivo::app {

// Centres `window` over `owner`.
void placeOver(QWidget* window, const QWidget* owner);
// Puts `window` to the right of `owner`, or to its left when the right has no room; when neither side
// has, at the screen's roomier side with `owner` moved beside it where it fits.
void placeBeside(QWidget* window, QWidget* owner);
// Moves `window` so that its frame, with its top-left corner wanted at `topLeft`, lies inside the free
// area of the screen that holds `anchor` (shrinking it first when it cannot).
void placeInsideScreen(QWidget* window, QPoint topLeft, const QWidget* anchor);

}  // namespace lumivo::app
