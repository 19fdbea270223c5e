// The help menu: the user manual and the about window.
#include <QDir>
#include <QMenuBar>
#include <fstream>

#include "about_window.h"
#include "app_test_support.h"
#include "shell_open.h"

namespace lumivo::app::testing {
namespace {

// Records every URL the help menu hands to the desktop in `opened` instead of launching a program;
// the lambda's return value stands for whether the desktop had a program for the URL.
class HelpTest : public AppTest {
  protected:
    HelpTest() {
        setShellOpener([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
    }
    // Hands back an empty opener so that no later test calls a lambda that captures this destroyed
    // fixture.
    ~HelpTest() override { setShellOpener({}); }
    // Triggers each action of the menu named 帮助 whose text equals `text` exactly; a text that
    // matches none triggers nothing, and the test then sees neither an opened URL nor a box.
    void choose(const QString& text) {
        auto* help = window().menuBar()->findChild<QMenu*>(QStringLiteral("帮助"));
        for (QAction* a : help->actions())
            if (a->text() == text) a->trigger();
    }
    // Null until 关于软件 has been chosen.
    AboutWindow* about() { return window().findChild<AboutWindow*>(); }
    QList<QUrl> opened;
};

// The manual opens with the desktop; when it is missing, or the desktop has no program for it, the
// parent is told where it is.
TEST_F(HelpTest, TheManualOpensWithTheDesktopOrTheParentIsToldWhereItIs) {
    openWindow();
    std::filesystem::path manual = dir() / "run" / "Help" / "用户手册.html";
    const QString shown = QDir::toNativeSeparators(QString::fromStdString(manual.string()));
    // Closes the first visible box that names both `words` and the manual's native path, so that a
    // box already checked cannot satisfy a later check; false when no box matches.
    auto toldAbout = [&](const QString& words) {
        for (QMessageBox* box : messageBoxes())
            if (box->text().contains(words) && box->text().contains(shown)) {
                box->close();
                return true;
            }
        return false;
    };
    // Before the manual exists, the opener must not be called at all.
    choose(QStringLiteral("使用帮助"));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(toldAbout(QStringLiteral("找不到用户手册")));

    // With the file in place, its local-file URL goes to the opener and no box appears.
    std::filesystem::create_directories(manual.parent_path());
    std::ofstream(manual) << "<html></html>";
    choose(QStringLiteral("使用帮助"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(QString::fromStdString(manual.string())));
    EXPECT_FALSE(toldAbout(QStringLiteral("用户手册")));

    // The URL is still handed over, but the false return must make the window say that no program
    // can open it.
    setShellOpener([this](const QUrl& url) {
        opened.append(url);
        return false;  // a desktop without a program for the file
    });
    choose(QStringLiteral("使用帮助"));
    EXPECT_TRUE(toldAbout(QStringLiteral("本机没有能打开它的程序")));
}

TEST_F(HelpTest, AboutWindowShowsNameAndVersionAndHidesTheAddressWhileNoneIsSet) {
    openWindow();
    choose(QStringLiteral("关于软件"));
    AboutWindow* w = about();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("关于软件"));
    EXPECT_TRUE(w->product->text().startsWith(QStringLiteral("Lumivo")));
    EXPECT_TRUE(w->product->text().endsWith(QStringLiteral("版本：V1.8")));
    EXPECT_FALSE(w->website->isVisible());
    EXPECT_FALSE(w->picture->pixmap().isNull());
}

TEST_F(HelpTest, TheAddressComesFromTheSettingsAndAClickOpensIt) {
    writeSettingsFile(gbk("[关于]\n官方网站=https://lumivo.example.org\n"));
    openWindow();
    choose(QStringLiteral("关于软件"));
    AboutWindow* w = about();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->website->isVisible());
    EXPECT_EQ(w->website->text(), QStringLiteral("官方网站：https://lumivo.example.org"));
    // A press alone, without a release, is enough to open the address.
    QTest::mousePress(w->website, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://lumivo.example.org")));
    // The address survives the save at shutdown.
    closeWindow();
    EXPECT_NE(readSettingsFile().find("https://lumivo.example.org"), std::string::npos);
}

}  // namespace
}  // namespace lumivo::app::testing
