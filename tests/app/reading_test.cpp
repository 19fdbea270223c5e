// The reading room: the article window behind the two article menus, and the character lookup.
#include <sqlite3.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTextBrowser>

#include "analysis/content_window.h"
#include "app_test_support.h"
#include "reading/article_window.h"
#include "reading/char_lookup_window.h"

namespace lumivo::app::testing {
namespace {

class ReadingTest : public AppTest {
  protected:
    // The fixture data with a few articles and a dictionary entry for 明, loaded.
    MainWindow& openLoaded() {
        writeDataFile();
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(dataFile().c_str(), &db), SQLITE_OK);
        const char* rows =
            "insert into ND_育儿百科 values (1, '1', '护理保健', '脐带护理', '<p>保持干燥。</p>');"
            "insert into ND_育儿百科 values (2, '1', '儿科疾病', '发热', '<p>体温超过38.5度时请就医。</p>');"
            "insert into ND_育儿百科 values (3, '1', '护理保健', '洗澡', '<p>水温先用手肘试。</p>');"
            "insert into ND_育儿百科 values (4, '1', '护理保健', '剪指甲', '<p>趁宝宝睡着时剪。</p>');"
            "insert into ND_育儿百科 values (5, '1', '儿科疾病', '腹泻', '<p>注意补充水分。</p>');"
            "insert into ND_算命风水 values (1, '1', '起名知识', '洗澡', '<p>起名里的洗澡。</p>');"
            "update ND_CNWord set 拼音2='míng', 部首='日', 基本解释='光亮', 详细解释='【明天】' where "
            "汉字='明';";
        EXPECT_EQ(sqlite3_exec(db, rows, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
        MainWindow& w = openWindow();
        QSignalSpy loaded(w.referenceLoader(), &ReferenceLoader::finished);
        EXPECT_TRUE(loaded.wait(20000));
        return w;
    }
    // Chooses a category from the menus as a user does.
    void chooseCategory(const QString& category) {
        std::function<QAction*(QMenu*)> find = [&](QMenu* menu) -> QAction* {
            for (QAction* a : menu->actions()) {
                if (a->menu()) {
                    if (QAction* found = find(a->menu())) return found;
                } else if (a->text() == category) {
                    return a;
                }
            }
            return nullptr;
        };
        for (QAction* top : window().menuBar()->actions()) {
            if (QAction* item = top->menu() ? find(top->menu()) : nullptr) {
                item->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no menu item " << category.toStdString();
    }
    QStringList titles(const ArticleWindow* articles) {
        QStringList list;
        for (int r = 0; r < articles->titles()->rowCount(); ++r) list << articles->titles()->cell(r, 0);
        return list;
    }
    CharLookupWindow* openLookup() {
        window().onToolbarButton(8);
        QList<CharLookupWindow*> open = window().findChildren<CharLookupWindow*>();
        EXPECT_EQ(open.size(), 1);
        return open.value(0);
    }
    // The page window that the lookup showed, or nullptr when it showed none (a message instead).
    ContentWindow* lookUp(CharLookupWindow* lookup, const QString& text) {
        lookup->edit()->setText(text);
        QTest::mouseClick(lookup->button(), Qt::LeftButton);
        if (!lookup->findChildren<QMessageBox*>().isEmpty()) return nullptr;
        return lookup->contentWindow();
    }
};

TEST_F(ReadingTest, ASecondCategoryFillsTheSameArticleWindow) {
    MainWindow& w = openLoaded();
    chooseCategory(QStringLiteral("护理保健"));
    QList<ArticleWindow*> open = w.findChildren<ArticleWindow*>();
    ASSERT_EQ(open.size(), 1);
    ArticleWindow* articles = open.first();
    EXPECT_TRUE(articles->isVisible());
    EXPECT_EQ(articles->windowTitle(), QStringLiteral("护理保健"));
    EXPECT_EQ(titles(articles),
              (QStringList{QStringLiteral("脐带护理"), QStringLiteral("洗澡"), QStringLiteral("剪指甲")}));
    // The first article is shown at once, its title in the page's title and heading.
    EXPECT_EQ(articles->list()->currentIndex().row(), 0);
    EXPECT_EQ(articles->browser()->documentTitle(), QStringLiteral("脐带护理"));
    EXPECT_TRUE(articles->browser()->toPlainText().contains(QStringLiteral("保持干燥。")));

    chooseCategory(QStringLiteral("儿科疾病"));
    EXPECT_EQ(w.findChildren<ArticleWindow*>(), open);
    EXPECT_EQ(articles->windowTitle(), QStringLiteral("儿科疾病"));
    EXPECT_EQ(titles(articles), (QStringList{QStringLiteral("发热"), QStringLiteral("腹泻")}));
    EXPECT_EQ(articles->browser()->documentTitle(), QStringLiteral("发热"));
    // Picking a row shows its article.
    const QPoint at = articles->list()->visualRect(articles->titles()->index(1, 0)).center();
    QTest::mouseClick(articles->list()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(articles->browser()->documentTitle(), QStringLiteral("腹泻"));
    EXPECT_TRUE(articles->browser()->toPlainText().contains(QStringLiteral("注意补充水分。")));

    // A category of the other menu: its titles are then read from that table.
    chooseCategory(QStringLiteral("起名知识"));
    EXPECT_EQ(articles->tableWord(), QStringLiteral("算命风水"));
    EXPECT_TRUE(articles->browser()->toPlainText().contains(QStringLiteral("起名里的洗澡。")));
    // A category without articles: one empty row and an empty page.
    chooseCategory(QStringLiteral("孕育指南"));
    EXPECT_EQ(titles(articles), QStringList{QString()});
    EXPECT_EQ(articles->browser()->documentTitle(), QString());

    articles->onToolbarButton(10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.findChildren<ArticleWindow*>().isEmpty());
}

// The page of a character comes to the front, whole inside the screen's free area, and Esc closes it.
TEST_F(ReadingTest, TheLookedUpPageIsInFrontAndInsideTheScreen) {
    MainWindow& w = openLoaded();
    w.show();
    CharLookupWindow* lookup = openLookup();
    ASSERT_NE(lookup, nullptr);
    const QRect free = lookup->screen()->availableGeometry();
    EXPECT_TRUE(free.contains(lookup->frameGeometry())) << "lookup box";
    for (int time = 0; time < 2; ++time) {
        // The parent types in the box, then asks.
        lookup->activateWindow();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == lookup->windowHandle(); }));
        ContentWindow* page = lookUp(lookup, QStringLiteral("明"));
        ASSERT_NE(page, nullptr);
        // The page itself has the focus, not merely a window it belongs to.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == page->windowHandle(); }));
        EXPECT_TRUE(free.contains(page->frameGeometry()))
            << page->frameGeometry().x() << "," << page->frameGeometry().y() << " " << page->width() << "x"
            << page->height() << " in " << free.width() << "x" << free.height();
    }
    // (The page window is wider than the offscreen screen's 800 pixels: it was made to fit.)
    ContentWindow* page = lookup->contentWindow();
    // Esc closes the page.
    QPointer<ContentWindow> open = page;
    QTest::keyClick(page, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(open.isNull());
}

TEST_F(ReadingTest, TheLookupCaptionsItsPagesWithTheTypedText) {
    openLoaded();
    CharLookupWindow* lookup = openLookup();
    ASSERT_NE(lookup, nullptr);
    EXPECT_TRUE(lookup->isModal());
    EXPECT_EQ(lookup->windowTitle(), QStringLiteral("汉字查询"));

    ContentWindow* ming = lookUp(lookup, QStringLiteral("明"));
    ASSERT_NE(ming, nullptr);
    EXPECT_EQ(ming->windowTitle(), QStringLiteral(" 汉字[ 明 ]的详细解释"));
    EXPECT_EQ(ming->browser()->documentTitle(), QStringLiteral("明"));
    const QString text = ming->browser()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("míng"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("光亮")));

    // Nothing typed, or a text that is not a character of the dictionary: a message, no page, and the
    // box still in front.
    const struct {
        QString typed;
        QString message;
    } refused[] = {
        {QString(), QStringLiteral("请输入要查询的汉字。")},
        {QStringLiteral("  "), QStringLiteral("请输入要查询的汉字。")},
        {QStringLiteral("<b>明天"), QStringLiteral("字典中没有找到“<b>明天”。请输入一个汉字再查询。")},
        {QStringLiteral("Ab"), QStringLiteral("字典中没有找到“Ab”。请输入一个汉字再查询。")},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(lookUp(lookup, c.typed), nullptr) << c.typed.toStdString();
        QList<QMessageBox*> shown = lookup->findChildren<QMessageBox*>();
        ASSERT_EQ(shown.size(), 1) << c.typed.toStdString();
        EXPECT_EQ(shown.first()->text(), c.message);
        shown.first()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Blanks around a character are not part of it; the next lookup shows in the same page window.
    ContentWindow* padded = lookUp(lookup, QStringLiteral(" 明 "));
    EXPECT_EQ(padded, ming);
    EXPECT_EQ(padded->windowTitle(), QStringLiteral(" 汉字[ 明 ]的详细解释"));
    EXPECT_EQ(lookup->findChildren<ContentWindow*>().size(), 1);

    // A character the character set cannot hold is refused with a message, and no page opens.
    EXPECT_EQ(lookUp(lookup, QString::fromUtf8("\xF0\xA0\x80\x80")), nullptr);
    QList<QMessageBox*> boxes = lookup->findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first()->text().contains(QStringLiteral("无法查询")));
    boxes.first()->close();

    // Closing the lookup takes its pages with it.
    QPointer<ContentWindow> page = ming;
    lookup->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page.isNull());
}

}  // namespace
}  // namespace lumivo::app::testing
