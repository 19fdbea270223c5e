#pragma once
// The program's looks ("skins"): 79 palettes with their style sheets, in a fixed order numbered 1 to
// 79, in light and dark families. The start look is look 8; look 67 is the same look again.
#include <QColor>
#include <QPalette>
#include <QString>

namespace lumivo::app {

constexpr int kLookCount = 79;
constexpr int kStartLook = 8;

// The colours a look is made of; the palette and the style sheet use only these.
struct LookColors {
    bool dark = false;
    QColor window, windowText;         // page background and its text
    QColor base, alternateBase, text;  // lists and edit boxes
    QColor button, buttonText;
    QColor highlight, highlightedText;  // the chosen row
    QColor accent;                      // borders of focus and hover, group titles
    QColor border;
    QColor toolbarTop, toolbarBottom, toolbarText;
    QColor header, headerText;  // list column headers
    QColor disabledText;
    QColor link;
    int radius = 4;  // corner radius of buttons and group boxes, pixels
};

// Look `number` (1 to 79); numbers outside give the start look.
LookColors lookColors(int number);
QPalette lookPalette(const LookColors& colors);
QString lookStyleSheet(const LookColors& colors);
// The ring of a radio button in a dark look (the style's own ring vanishes on a dark page).
QColor indicatorRing(const LookColors& colors);

// Puts look `number` on every window of the program, including those opened later.
void applyLook(int number);

// WCAG contrast ratio of two colours, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// The "更换皮肤" counter: set to 1 when the main window is created, not saved. Each step applies the
// look of that number while it is at most 79, and the counter grows by one either way, so from the
// 80th step on nothing changes until the program starts again.
class SkinCounter {
  public:
    void reset() { counter_ = 1; }
    // The look to apply now, or 0 for none; advances the counter.
    int step() {
        int look = counter_ <= kLookCount ? counter_ : 0;
        ++counter_;
        return look;
    }
    int value() const { return counter_; }

  private:
    int counter_ = 1;
};

}  // namespace lumivo::app
