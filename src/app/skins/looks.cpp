/*
 * Builds the colours of a numbered look from a family, a hue and a corner radius, and turns them
 * into an application palette and a style sheet. lookColors maps the number to those three values
 * and build derives every colour from them, passing accent, highlight and link through readableOn
 * until each reaches a contrast ratio against its background. lookPalette and lookStyleSheet read
 * only the resulting LookColors, and applyLook runs lookColors and then installs both.
 */
#include "skins/looks.h"

#include <QApplication>
#include <cmath>

namespace lumivo::app {
namespace {

// Linearises one sRGB channel given in 0..1, as the WCAG relative-luminance formula does: values
// up to 0.03928 take the straight part, larger ones the power curve.
double channel(double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance from the linearised channels; the weights add up to 1, so white gives 1 and
// black gives 0.
double luminance(const QColor& c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The hue is wrapped into 0..360, so a shifted hue such as 359 + 30 becomes 29. Saturation and
// lightness are clamped, so readableOn can step past either end and still get a valid colour,
// black or white at the limit.
QColor hsl(double hue, double saturation, double lightness) {
    return QColor::fromHslF(static_cast<float>(std::fmod(hue + 360.0, 360.0) / 360.0),
                            static_cast<float>(std::clamp(saturation, 0.0, 1.0)),
                            static_cast<float>(std::clamp(lightness, 0.0, 1.0)));
}

// Moves the lightness of an accent away from `against` until the pair reads at `ratio` or better.
QColor readableOn(double hue, double saturation, double lightness, const QColor& against, double ratio) {
    // A light background (luminance above 0.5) makes the colour darker, and a dark one makes it
    // lighter, so each step raises the contrast.
    double step = luminance(against) > 0.5 ? -0.02 : 0.02;
    QColor c = hsl(hue, saturation, lightness);
    // Sixty steps of 0.02 cover a lightness span of 1.2, more than the whole 0..1 range. If the
    // ratio is still not reached, the last colour tried is returned, at the lightness limit.
    for (int i = 0; i < 60 && contrastRatio(c, against) < ratio; ++i) {
        lightness += step;
        c = hsl(hue, saturation, lightness);
    }
    return c;
}

// Straight interpolation of the gamma-encoded RGB channels: t = 0 gives a, t = 1 gives b, 0.3 lies
// 30% of the way to b. Alpha is not blended.
QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - t) + b.redF() * t),
                            static_cast<float>(a.greenF() * (1 - t) + b.greenF() * t),
                            static_cast<float>(a.blueF() * (1 - t) + b.blueF() * t));
}

// The families: three light, two dark. A look is a family, a hue and a corner radius.
enum class Family { Soft, Bright, Paper, Night, Ink };
// Must equal the number of Family values, because lookColors turns `i % kFamilyCount` straight
// into a Family.
constexpr int kFamilyCount = 5;

LookColors build(Family family, double h, int radius) {
    LookColors c;
    c.radius = radius;
    switch (family) {
        // Each case sets only the page, list, button and toolbar colours. The text and derived
        // colours below depend on those and on c.dark.
        case Family::Soft:  // pale tinted pages, white lists
            c.window = hsl(h, 0.28, 0.95);
            c.base = hsl(h, 0.30, 0.995);
            c.alternateBase = hsl(h, 0.35, 0.965);
            c.button = hsl(h, 0.25, 0.91);
            c.toolbarTop = hsl(h, 0.45, 0.93);
            c.toolbarBottom = hsl(h, 0.40, 0.85);
            break;
        case Family::Bright:  // stronger colour in the frame
            c.window = hsl(h, 0.45, 0.92);
            c.base = QColor(255, 255, 255);
            c.alternateBase = hsl(h, 0.55, 0.96);
            c.button = hsl(h, 0.40, 0.87);
            c.toolbarTop = hsl(h, 0.60, 0.84);
            c.toolbarBottom = hsl(h, 0.55, 0.74);
            break;
        case Family::Paper:  // warm paper with a coloured frame
            // Paper keeps fixed warm hues for the page and lists, so two Paper looks differ only
            // in the toolbar hue and the derived colours.
            c.window = hsl(40, 0.45, 0.93);
            c.base = hsl(45, 0.60, 0.98);
            c.alternateBase = hsl(42, 0.50, 0.95);
            c.button = hsl(38, 0.35, 0.88);
            c.toolbarTop = hsl(h, 0.35, 0.90);
            c.toolbarBottom = hsl(h, 0.30, 0.80);
            break;
        case Family::Night:  // dark grey with a tint
            c.dark = true;
            c.window = hsl(h, 0.14, 0.17);
            c.base = hsl(h, 0.14, 0.12);
            c.alternateBase = hsl(h, 0.14, 0.15);
            c.button = hsl(h, 0.14, 0.24);
            c.toolbarTop = hsl(h, 0.20, 0.26);
            c.toolbarBottom = hsl(h, 0.20, 0.19);
            break;
        case Family::Ink:  // near black with a saturated frame
            c.dark = true;
            c.window = hsl(h, 0.30, 0.11);
            c.base = hsl(h, 0.25, 0.07);
            c.alternateBase = hsl(h, 0.25, 0.10);
            c.button = hsl(h, 0.30, 0.19);
            c.toolbarTop = hsl(h, 0.45, 0.24);
            c.toolbarBottom = hsl(h, 0.45, 0.15);
            break;
    }
    // This runs after the switch because the mixes and readableOn calls read c.window, c.button
    // and c.highlightedText, which must already hold their final values.
    if (c.dark) {
        c.windowText = hsl(h, 0.10, 0.90);
        c.text = hsl(h, 0.08, 0.92);
        c.buttonText = c.windowText;
        c.toolbarText = hsl(h, 0.10, 0.94);
        c.header = mix(c.button, c.window, 0.3);
        c.headerText = c.windowText;
        c.highlightedText = QColor(16, 16, 16);
        // The selected row's text is near black in a dark look, so the highlight is lightened
        // until that text reads at 5:1 on it.
        c.highlight = readableOn(h, 0.60, 0.62, c.highlightedText, 5.0);
        c.accent = readableOn(h, 0.65, 0.62, c.window, 4.5);
        c.border = mix(c.window, c.windowText, 0.28);
        c.disabledText = mix(c.window, c.windowText, 0.55);
        c.link = readableOn(h + 30, 0.80, 0.70, c.window, 4.5);
    } else {
        c.windowText = hsl(h, 0.20, 0.12);
        c.text = hsl(h, 0.15, 0.10);
        c.buttonText = c.windowText;
        c.toolbarText = hsl(h, 0.35, 0.14);
        c.header = mix(c.button, c.window, 0.3);
        c.headerText = c.windowText;
        c.highlightedText = QColor(255, 255, 255);
        // In a light look the selected text is white, so the highlight is darkened from 0.42
        // lightness until white reads at 5:1 on it.
        c.highlight = readableOn(h, 0.55, 0.42, c.highlightedText, 5.0);
        c.accent = readableOn(h, 0.60, 0.40, c.window, 4.5);
        c.border = mix(c.window, c.windowText, 0.25);
        c.disabledText = mix(c.window, c.windowText, 0.50);
        c.link = readableOn(h + 20, 0.75, 0.35, c.window, 4.5);
    }
    return c;
}

// The start look: soft light blue-grey, square-ish corners.
LookColors startLook() {
    return build(Family::Soft, 208, 4);
}

// Gives "#rrggbb" without alpha, the form the style sheet expects.
QString css(const QColor& c) {
    return c.name(QColor::HexRgb);
}

}  // namespace

// The order of the arguments does not matter. White against black gives (1 + 0.05) / (0 + 0.05) =
// 21, and two equal colours give 1.
double contrastRatio(const QColor& a, const QColor& b) {
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

LookColors lookColors(int number) {
    // Number 8 would otherwise be computed as i = 7: Paper, hue 7 × 47 + 12 = 341, radius 3.
    // Instead it and 67 take the fixed start look, like every number outside 1..79.
    if (number < 1 || number > kLookCount || number == kStartLook || number == 67) return startLook();
    // Neighbouring numbers differ in family and lie far apart on the colour wheel; every fifth is dark
    // twice in a row (Night, Ink) so both families get all hues.
    int i = number - 1;
    auto family = static_cast<Family>(i % kFamilyCount);
    // Consecutive looks are 47° apart. Because 47 and 360 share no factor, i × 47 mod 360 does not
    // repeat for i up to 359, so all 79 hues differ. For example, look 79 has i = 78 and hue 3678
    // mod 360 = 78.
    double hue = std::fmod(i * 47.0 + 12.0, 360.0);
    // The radius changes every five looks and cycles through three values: looks 1–5 get 0, 6–10
    // get 3, 11–15 get 6, and 16–20 get 0 again.
    int radius = (i / kFamilyCount) % 3 * 3;  // 0, 3 or 6 pixels
    return build(family, hue, radius);
}

QPalette lookPalette(const LookColors& c) {
    // Roles not set below keep the values of a default-constructed QPalette.
    QPalette p;
    // The same colours go into all three groups, so a window does not change colour when it loses
    // focus. Only the Disabled overrides below differ.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, c.window);
        p.setColor(group, QPalette::WindowText, c.windowText);
        p.setColor(group, QPalette::Base, c.base);
        p.setColor(group, QPalette::AlternateBase, c.alternateBase);
        p.setColor(group, QPalette::Text, c.text);
        p.setColor(group, QPalette::Button, c.button);
        p.setColor(group, QPalette::ButtonText, c.buttonText);
        p.setColor(group, QPalette::Highlight, c.highlight);
        p.setColor(group, QPalette::HighlightedText, c.highlightedText);
        p.setColor(group, QPalette::ToolTipBase, c.base);
        p.setColor(group, QPalette::ToolTipText, c.text);
        p.setColor(group, QPalette::PlaceholderText, c.disabledText);
        p.setColor(group, QPalette::Link, c.link);
        p.setColor(group, QPalette::LinkVisited, c.link);
        p.setColor(group, QPalette::BrightText, c.dark ? QColor(255, 255, 255) : QColor(0, 0, 0));
        p.setColor(group, QPalette::Light, c.dark ? c.button.lighter(140) : QColor(255, 255, 255));
        p.setColor(group, QPalette::Midlight, mix(c.button, c.base, 0.5));
        p.setColor(group, QPalette::Mid, c.border);
        p.setColor(group, QPalette::Dark, mix(c.border, c.windowText, 0.3));
        p.setColor(group, QPalette::Shadow, QColor(0, 0, 0));
    }
    // These run after the loop, which would otherwise overwrite them, so disabled text and a
    // disabled selection fade toward the page.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, c.disabledText);
    p.setColor(QPalette::Disabled, QPalette::Highlight, c.border);
    return p;
}

QString lookStyleSheet(const LookColors& c) {
    QString r = QString::number(c.radius) + QStringLiteral("px");
    // Hover on a toolbar button is the toolbar's lower colour moved 12% toward its text colour.
    QString hover = css(mix(c.toolbarBottom, c.toolbarText, 0.12));
    QString pressed = css(mix(c.button, c.windowText, 0.12));
    QString sheet = QStringLiteral(
        "QToolBar#工具条1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2);"
        " border: none; border-bottom: 1px solid %4; padding: 2px 6px; spacing: 2px; }\n"
        "QToolBar#工具条1 QToolButton { color: %3; padding: 3px 12px; border-radius: %12; }\n"
        "QToolBar#工具条1 QToolButton:hover { background: %5; }\n"
        "QToolBar#工具条1 QToolButton:disabled { color: %9; }\n"
        "QGroupBox { border: 1px solid %4; border-radius: %12; margin-top: 1.3em; padding: 6px 4px 4px 4px; "
        "}\n"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 10px;"
        " padding: 0 4px; color: %6; }\n"
        "QHeaderView::section { background: %7; color: %8; border: none; border-right: 1px solid %4;"
        " border-bottom: 1px solid %4; padding: 3px 6px; }\n"
        "QPushButton { background: %10; color: %11; border: 1px solid %4; border-radius: %12;"
        " padding: 4px 14px; min-height: 1.5em; }\n"
        "QPushButton:hover, QPushButton:focus { border-color: %6; }\n"
        "QPushButton:pressed { background: %13; }\n"
        "QPushButton:disabled { color: %9; }\n"
        "QStatusBar { border-top: 1px solid %4; }\n"
        "QTabWidget::pane { border: 1px solid %4; top: -1px; }\n");
    // Each arg call fills the lowest-numbered markers still present, in order. The first fills
    // %1–%9 and the second fills the remaining %10–%13 with the button colours, the radius and the
    // pressed colour.
    sheet = sheet
                .arg(css(c.toolbarTop), css(c.toolbarBottom), css(c.toolbarText), css(c.border), hover,
                     css(c.accent), css(c.header), css(c.headerText), css(c.disabledText))
                .arg(css(c.button), css(c.buttonText), r, pressed);
    // Light looks end here and keep the style's own radio indicator.
    if (!c.dark) return sheet;
    // The style draws a radio button's ring a shade darker than the page, which a dark page swallows:
    // a dark look draws the ring in the text's direction and the chosen dot in its accent.
    const QString ring = css(indicatorRing(c));
    // The checked dot is a radial gradient: solid accent out to half the radius, blending into the
    // list background from 0.5 to 0.6.
    return sheet + QStringLiteral(
                       "QRadioButton::indicator { width: 12px; height: 12px; border: 1px solid %1;"
                       " border-radius: 7px; background: %2; }\n"
                       "QRadioButton::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5,"
                       " radius:0.5, fx:0.5, fy:0.5, stop:0 %3, stop:0.5 %3, stop:0.6 %2, stop:1 %2); }\n"
                       "QRadioButton::indicator:disabled { border-color: %4; }\n")
                       .arg(ring, css(c.base), css(c.accent), css(c.disabledText));
}

// Sixty percent of the way from the page colour to its text. In a dark look this is a light
// grey-tint that stands out on the page.
QColor indicatorRing(const LookColors& c) {
    return mix(c.window, c.windowText, 0.6);
}

void applyLook(int number) {
    // The palette and the sheet come from the same LookColors, so parts drawn by either agree.
    LookColors colors = lookColors(number);
    QApplication::setPalette(lookPalette(colors));
    qApp->setStyleSheet(lookStyleSheet(colors));
}

}  // namespace lumivo::app
