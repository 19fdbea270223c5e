// The looks and the "更换皮肤" counter.
#include <QApplication>
#include <QMenuBar>
#include <set>

#include "app_test_support.h"

namespace lumivo::app::testing {
namespace {

class SkinTest : public AppTest {
  protected:
    QAction* changeSkin() {
        auto* help = window().menuBar()->findChild<QMenu*>(QStringLiteral("帮助"));
        for (QAction* a : help->actions())
            if (a->text() == QStringLiteral("更换皮肤")) return a;
        return nullptr;
    }
};

// Each choice restyles the whole window, so a few choices show what the menu item does; where the
// counter goes after the last look is held by SkinCounterRule below.
TEST_F(SkinTest, EachChoiceShowsTheNextLook) {
    openWindow();
    EXPECT_EQ(window().currentLook(), kStartLook);
    QAction* item = changeSkin();
    ASSERT_NE(item, nullptr);
    for (int choice = 1; choice <= 3; ++choice) {
        item->trigger();
        ASSERT_EQ(window().currentLook(), choice);
        ASSERT_EQ(QApplication::palette().color(QPalette::Window), lookColors(choice).window) << choice;
        ASSERT_EQ(qApp->styleSheet(), lookStyleSheet(lookColors(choice))) << choice;
    }
    EXPECT_EQ(window().skinCounter(), 4);

    // A new start brings back the start look and the counter: the next choice is look 1 again.
    openWindow();
    EXPECT_EQ(window().currentLook(), kStartLook);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), lookColors(kStartLook).window);
    changeSkin()->trigger();
    EXPECT_EQ(window().currentLook(), 1);
}

TEST(Looks, SeventyNineReadableLooksInLightAndDarkWithLook67EqualToLook8) {
    std::set<QString> sheets;
    int dark = 0;
    for (int n = 1; n <= kLookCount; ++n) {
        LookColors c = lookColors(n);
        dark += c.dark;
        const std::pair<const char*, std::pair<QColor, QColor>> pairs[] = {
            {"window text", {c.windowText, c.window}},
            {"list text", {c.text, c.base}},
            {"alternate rows", {c.text, c.alternateBase}},
            {"buttons", {c.buttonText, c.button}},
            {"chosen row", {c.highlightedText, c.highlight}},
            {"toolbar top", {c.toolbarText, c.toolbarTop}},
            {"toolbar bottom", {c.toolbarText, c.toolbarBottom}},
            {"headers", {c.headerText, c.header}},
            {"group titles", {c.accent, c.window}},
            {"links", {c.link, c.window}},
        };
        for (const auto& [what, colors] : pairs)
            EXPECT_GE(contrastRatio(colors.first, colors.second), 4.5) << "look " << n << ": " << what;
        // A radio button's ring must be seen on a dark page.
        if (c.dark) {
            EXPECT_GE(contrastRatio(indicatorRing(c), c.window), 3.0) << "look " << n;
            EXPECT_GE(contrastRatio(c.accent, c.base), 3.0) << "look " << n;
        }
        // Disabled text is meant to look faded, yet stay legible.
        EXPECT_GE(contrastRatio(c.disabledText, c.window), 2.0) << "look " << n;
        EXPECT_LT(contrastRatio(c.disabledText, c.window), contrastRatio(c.windowText, c.window))
            << "look " << n;
        sheets.insert(lookStyleSheet(c) + lookPalette(c).color(QPalette::Window).name());
    }
    EXPECT_GE(dark, 20);
    EXPECT_GE(kLookCount - dark, 40);
    EXPECT_EQ(sheets.size(), 78u);  // every look differs from the others, except 67 which repeats 8
    EXPECT_EQ(lookStyleSheet(lookColors(67)), lookStyleSheet(lookColors(kStartLook)));
    EXPECT_EQ(lookPalette(lookColors(67)), lookPalette(lookColors(kStartLook)));
}

TEST(SkinCounterRule, AppliesLooksOneToSeventyNineThenNone) {
    SkinCounter counter;
    counter.reset();
    for (int choice = 1; choice <= 79; ++choice) EXPECT_EQ(counter.step(), choice);
    EXPECT_EQ(counter.step(), 0);
    EXPECT_EQ(counter.step(), 0);
    EXPECT_EQ(counter.value(), 82);
}

}  // namespace
}  // namespace lumivo::app::testing
