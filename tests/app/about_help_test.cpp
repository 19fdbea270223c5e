// The help menu: the user manual and the about window.
#include <QMenuBar>
#include <fstream>

#include "about_window.h"
#include "app_test_support.h"
#include "shell_open.h"

namespace lumivo::app::testing {
namespace {

class HelpTest : public AppTest {
  protected:
    HelpTest() {
        setShellOpener([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
    }
    ~HelpTest() override { setShellOpener({}); }
    void choose(const QString& text) {
        auto* help = window().menuBar()->findChild<QMenu*>(QStringLiteral("帮助"));
        for (QAction* a : help->actions())
            if (a->text() == text) a->trigger();
    }
    AboutWindow* about() { return window().findChild<AboutWindow*>(); }
    QList<QUrl> opened;
};

TEST_F(HelpTest, TheManualOpensWithTheDesktopAndAMissingOneSaysNothing) {
    openWindow();
    choose(QStringLiteral("使用帮助"));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(messageBoxes().isEmpty() ||
                messageBoxes().first()->icon() == QMessageBox::Critical);  // only the load's

    std::filesystem::path manual = dir() / "run" / "Help" / "用户手册.html";
    std::filesystem::create_directories(manual.parent_path());
    std::ofstream(manual) << "<html></html>";
    choose(QStringLiteral("使用帮助"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(QString::fromStdString(manual.string())));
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
    QTest::mousePress(w->website, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://lumivo.example.org")));
    // The address survives the save at shutdown.
    closeWindow();
    EXPECT_NE(readSettingsFile().find("https://lumivo.example.org"), std::string::npos);
}

}  // namespace
}  // namespace lumivo::app::testing
