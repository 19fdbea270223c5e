// The name analysis in the main window: the detail window opened by a double click, the records list
// and the scoring page.
#include <QAbstractItemModelTester>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableView>
#include <QTextBrowser>
#include <fstream>

#include "analysis/name_detail_window.h"
#include "app_test_support.h"
#include "gbk_text.h"
#include "name_list_view.h"
#include "skins/looks.h"
#include "support/name_rows.h"

namespace lumivo::app::testing {
namespace {

const QString kLineBreak = QStringLiteral("\r\n");

class AnalysisTest : public AppTest {
  protected:
    // A window over the fixture data, its load finished.
    MainWindow& openLoaded(const lumivo::testing::FixtureOptions& data = {}) {
        writeDataFile(data);
        MainWindow& w = openWindow();
        QSignalSpy loaded(w.referenceLoader(), &ReferenceLoader::finished);
        EXPECT_TRUE(loaded.wait(20000));
        return w;
    }
    // Brings up the page that holds `list` and double-clicks its row as a user does.
    void doubleClickRow(QTableView* list, int row) {
        for (QWidget* w = list; w != nullptr; w = w->parentWidget())
            if (int page = window().pageControl()->indexOf(w); page >= 0)
                window().pageControl()->setCurrentIndex(page);
        const QPoint at = list->visualRect(list->model()->index(row, 1)).center();
        ASSERT_FALSE(at.isNull());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    NameDetailWindow* detailWindow() {
        QList<NameDetailWindow*> open = window().findChildren<NameDetailWindow*>();
        EXPECT_LE(open.size(), 1);
        return open.isEmpty() ? nullptr : open.first();
    }
    void score(const QString& family, const QString& given) {
        control<QLineEdit>(QStringLiteral("编辑框_评分姓氏"))->setText(family);
        control<QLineEdit>(QStringLiteral("编辑框_评分名字"))->setText(given);
        QTest::mouseClick(control<QPushButton>(QStringLiteral("按钮_评分")), Qt::LeftButton);
    }
    // The texts of the open message boxes; the boxes are closed.
    QStringList takeMessages() {
        QStringList texts;
        for (QMessageBox* box : messageBoxes()) {
            texts << box->text();
            box->close();
        }
        QCoreApplication::processEvents();
        return texts;
    }
    std::string pageFile(const char* name) {
        std::ifstream in(dir() / "run" / "data" / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // A row as a job makes it, with the figures of candidate().
    static NameCandidate generated(const char* family, const char* given, int score) {
        return lumivo::testing::listedRow(gbk(family), gbk(given), 1, score, gbk("火土"));
    }
    static NameListModel::Row candidate(const QString& name, int score) {
        return {QStringLiteral("1"),      name,
                QStringLiteral("13"),     QStringLiteral("22"),
                QStringLiteral("火土"),   QStringLiteral("12,22,12,22,2"),
                QStringLiteral("木木木"), QString::number(score)};
    }
};

TEST_F(AnalysisTest, AGeneratedNameIsRecordedOnceAndKeepsItsFamilyName) {
    MainWindow& w = openLoaded();
    auto* surname = control<QLineEdit>(QStringLiteral("编辑框_姓氏"));
    typeInto(surname, QStringLiteral("张"));
    NameListModel* names = w.pages().highScore->names();
    names->appendRow(generated("张", "伟", 40));
    names->appendRow(generated("张", "明", 70));
    // The surname box changes after the list was made: the rows keep their family name.
    surname->setText(QStringLiteral("欧阳"));

    QTableView* list = w.pages().highScore->list();
    doubleClickRow(list, 0);
    NameDetailWindow* detail = detailWindow();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->isVisible());
    EXPECT_EQ(detail->windowTitle(), QStringLiteral("张伟姓名详细解释"));
    NameListModel* records = w.pages().records->records;
    ASSERT_EQ(records->rowCount(), 1);
    NameListModel::Row expected = candidate(QStringLiteral("张") + kLineBreak + QStringLiteral("伟"), 40);
    EXPECT_EQ(records->row(0), expected);

    doubleClickRow(list, 0);  // the same name again
    doubleClickRow(list, 1);
    ASSERT_EQ(records->rowCount(), 2);
    EXPECT_EQ(records->cell(1, 0), QStringLiteral("2"));
    EXPECT_EQ(records->cell(1, 1), QStringLiteral("张") + kLineBreak + QStringLiteral("明"));
    EXPECT_EQ(detailWindow()->windowTitle(), QStringLiteral("张明姓名详细解释"));

    // Reopening a record shows it and adds nothing.
    doubleClickRow(w.pages().records->list(), 0);
    EXPECT_EQ(records->rowCount(), 2);
    EXPECT_EQ(detailWindow()->windowTitle(), QStringLiteral("张 伟姓名详细解释"));
    EXPECT_EQ(detailWindow()->pageControl()->tabText(1), QStringLiteral("张"));
}

// The family name of a row stays with it through what a job does to its list.
TEST(RowFamilyName, FollowsItsRowThroughBatchesTheFinalListAndRemoval) {
    NameListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto row = [](const char* family, const char* given, int score) {
        NameCandidate c;
        c.familyName = gbk(family);
        c.givenName = gbk(given);
        c.score = score;
        return c;
    };
    auto names = [&] {
        QStringList list;
        for (int r = 0; r < model.rowCount(); ++r)
            list << model.cell(r, NameColumn::Name) + QLatin1Char('/') + model.familyName(r);
        return list.join(QLatin1Char(' '));
    };
    model.enqueueRows({row("张", "伟", 50)});
    model.appendRow(row("王", "明", 60));  // the queued row goes first
    EXPECT_EQ(names(), QStringLiteral("张伟/张 王明/王"));
    model.replaceRows({row("欧阳", "修", 90), row("欧阳", "明", 70)});
    EXPECT_EQ(names(), QStringLiteral("欧阳修/欧阳 欧阳明/欧阳"));
    EXPECT_EQ(model.data(model.index(1, 0), NameListModel::FamilyNameRole).toString(),
              QStringLiteral("欧阳"));
    model.removeRowAt(0);
    EXPECT_EQ(names(), QStringLiteral("欧阳明/欧阳"));
    EXPECT_EQ(model.familyName(1), QString());
    model.clear();
    model.appendRow(row("王", "伟", 0));
    EXPECT_EQ(names(), QStringLiteral("王伟/王"));
}

TEST_F(AnalysisTest, ARowWhoseFamilyNameCannotBeToldOpensNothing) {
    MainWindow& w = openLoaded();
    // A row given as text holds no family name apart, whatever the surname box says.
    w.pages().highScore->names()->appendRow(candidate(QStringLiteral("王明"), 60), 60);
    control<QLineEdit>(QStringLiteral("编辑框_姓氏"))->setText(QStringLiteral("张"));
    doubleClickRow(w.pages().highScore->list(), 0);
    EXPECT_EQ(detailWindow(), nullptr);
    EXPECT_EQ(w.pages().records->records->rowCount(), 0);
    EXPECT_EQ(takeMessages().size(), 1);
    // A record without its line break, as a hand-edited settings file may hold.
    w.pages().records->records->appendRow(candidate(QStringLiteral("王明"), 60));
    doubleClickRow(w.pages().records->list(), 0);
    EXPECT_EQ(detailWindow(), nullptr);
    EXPECT_EQ(takeMessages().size(), 1);
}

TEST_F(AnalysisTest, DeletingARecordRenumbersTheRest) {
    MainWindow& w = openLoaded();
    NameListModel* records = w.pages().records->records;
    const QStringList given = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                               QStringLiteral("四")};
    for (int i = 0; i < 4; ++i) {
        NameListModel::Row row = candidate(QStringLiteral("王") + kLineBreak + given[i], 50);
        row[0] = QString::number(i + 1);
        records->appendRow(row);
    }
    QTableView* list = w.pages().records->list();
    w.onToolbarButton(6);  // 起名记录
    // A right click on row 2 chooses it and pops up 记录列表菜单.
    const QPoint at = list->visualRect(list->model()->index(1, 1)).center();
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, at);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(list->viewport(), &menuEvent);
    auto* menu = w.findChild<QMenu*>(QStringLiteral("记录列表菜单"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    menu->close();
    w.pages().records->deleteRecordItem()->trigger();
    ASSERT_EQ(records->rowCount(), 3);
    const char* left[] = {"一", "三", "四"};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(records->cell(r, 0), QString::number(r + 1));
        EXPECT_EQ(records->cell(r, 1), QStringLiteral("王") + kLineBreak + QString::fromUtf8(left[r]));
    }
    // Without a current row nothing goes.
    list->setCurrentIndex({});
    w.pages().records->deleteRecordItem()->trigger();
    EXPECT_EQ(records->rowCount(), 3);
}

TEST_F(AnalysisTest, TheDetailWindowFillsAndEnablesOnlyThePagesOfTheName) {
    MainWindow& w = openLoaded();
    struct Case {
        const char* family;
        const char* given;
        const char* titles;  // of pages 0 to 5, blank-separated
        const char* enabled;
    };
    // From four characters down to two in the one window: no page keeps an earlier name's file.
    const Case cases[] = {
        {"欧阳", "小明", "姓名详细解释 欧 阳 小 明 姓氏起源", "111111"},
        {"欧阳", "修", "姓名详细解释 欧 阳 修 4 姓氏起源", "111101"},
        {"张", "小明", "姓名详细解释 张 小 明 4 姓氏起源", "111101"},
        {"王", "明", "姓名详细解释 王 明 3 4 姓氏起源", "111001"},
    };
    QTableView* list = w.pages().scoring->list();
    for (const Case& c : cases) {
        score(QString::fromUtf8(c.family), QString::fromUtf8(c.given));
        doubleClickRow(list, w.pages().scoring->names()->rowCount() - 1);
        NameDetailWindow* detail = detailWindow();
        ASSERT_NE(detail, nullptr) << c.family << c.given;
        QTabWidget* pages = detail->pageControl();
        QStringList titles, enabled;
        for (int p = 0; p < pages->count(); ++p) {
            titles << pages->tabText(p);
            enabled << (pages->isTabEnabled(p) ? QStringLiteral("1") : QStringLiteral("0"));
            // A page without a character has no tab to show (no greyed "3" or "4").
            EXPECT_EQ(pages->isTabVisible(p), pages->isTabEnabled(p)) << p;
        }
        EXPECT_EQ(titles.join(QLatin1Char(' ')), QString::fromUtf8(c.titles)) << c.family << c.given;
        EXPECT_EQ(enabled.join(QString()), QString::fromUtf8(c.enabled)) << c.family << c.given;
        EXPECT_EQ(pages->currentIndex(), 0);
        EXPECT_EQ(detail->browser(0)->documentTitle(), QStringLiteral("名字评分"));
        // A page shows its file when chosen: the second character, and the family name.
        pages->setCurrentIndex(2);
        EXPECT_EQ(detail->browser(2)->documentTitle(), pages->tabText(2));
        pages->setCurrentIndex(5);
        EXPECT_EQ(detail->browser(5)->documentTitle(),
                  QStringLiteral("百家姓_") + QString::fromUtf8(c.family));
    }
    EXPECT_EQ(w.pages().records->records->rowCount(), 0);  // scored names are not recorded

    // The resize rule of the window.
    NameDetailWindow* detail = detailWindow();
    detail->resize(800, 600);
    EXPECT_EQ(detail->pageControl()->size(), QSize(799, 530));
    for (int p = 0; p < NameDetailWindow::kPageCount; ++p)
        EXPECT_EQ(detail->browser(p)->size(), QSize(792, 496));
    // 退出 closes it; the next name opens a new one.
    detail->onToolbarButton(10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(detailWindow(), nullptr);
}

TEST_F(AnalysisTest, AFileOfTheNineOriginalTablesScoresAndSaysWhatItLacks) {
    MainWindow& w = openLoaded({.originalTablesOnly = true});
    EXPECT_TRUE(takeMessages().isEmpty());
    const char* said[] = {"这个参考数据文件里没有谐音", "没有诗集的分卷资料"};
    // 出处 is there for a name of two characters only.
    for (auto [given, saysBoth] : {std::pair{"明", false}, std::pair{"小明", true}}) {
        score(QStringLiteral("王"), QString::fromUtf8(given));
        const int row = w.pages().scoring->names()->rowCount() - 1;
        ASSERT_GE(row, 0);
        doubleClickRow(w.pages().scoring->list(), row);
        NameDetailWindow* detail = detailWindow();
        ASSERT_NE(detail, nullptr);
        const QString report = detail->browser(0)->toPlainText();
        EXPECT_TRUE(report.contains(QStringLiteral("姓名五格评分"))) << report.toStdString();
        EXPECT_TRUE(report.contains(QString::fromUtf8(said[0]))) << report.toStdString();
        EXPECT_EQ(report.contains(QString::fromUtf8(said[1])), saysBoth) << report.toStdString();
        EXPECT_FALSE(report.contains(QStringLiteral("no such"))) << report.toStdString();
    }
    EXPECT_TRUE(takeMessages().isEmpty());
}

TEST_F(AnalysisTest, APageThatCannotBeWrittenIsSaidSoInsteadOfShowingAnOlderOne) {
    MainWindow& w = openLoaded();
    score(QStringLiteral("王"), QStringLiteral("明"));
    doubleClickRow(w.pages().scoring->list(), 0);
    // The file of the second character cannot be replaced any more.
    std::filesystem::remove(dir() / "run" / "data" / "temp2.html");
    std::filesystem::create_directory(dir() / "run" / "data" / "temp2.html");
    score(QStringLiteral("王"), QStringLiteral("伟"));
    doubleClickRow(w.pages().scoring->list(), 1);
    NameDetailWindow* detail = detailWindow();
    ASSERT_NE(detail, nullptr);
    detail->pageControl()->setCurrentIndex(2);
    const QString shown = detail->browser(2)->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("无法显示"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("temp2.html"))) << shown.toStdString();
    EXPECT_NE(detail->browser(2)->documentTitle(), QStringLiteral("明"));
    detail->pageControl()->setCurrentIndex(1);
    EXPECT_EQ(detail->browser(1)->documentTitle(), QStringLiteral("王"));
}

TEST_F(AnalysisTest, TheDetailWindowOpensOverTheMainWindowInsideTheScreenAndEscClosesIt) {
    MainWindow& w = openLoaded();
    w.show();
    score(QStringLiteral("王"), QStringLiteral("小明"));
    doubleClickRow(w.pages().scoring->list(), 0);
    NameDetailWindow* detail = detailWindow();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == detail->windowHandle(); }));
    const QRect free = detail->screen()->availableGeometry();
    EXPECT_TRUE(free.contains(detail->frameGeometry()));
    EXPECT_TRUE(detail->frameGeometry().intersects(w.frameGeometry()));
    EXPECT_NE(detail->pos(), QPoint(50, 50));
    QTest::keyClick(detail, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(detailWindow(), nullptr);
}

// Under a dark look the pages are dark too: no background stays light, and every coloured text reads
// on the page.
TEST_F(AnalysisTest, ThePagesFollowADarkLook) {
    MainWindow& w = openLoaded();
    score(QStringLiteral("杜"), QStringLiteral("子腾"));
    doubleClickRow(w.pages().scoring->list(), 0);
    NameDetailWindow* detail = detailWindow();
    ASSERT_NE(detail, nullptr);
    auto colours = [](const QString& html, const QString& property) {
        QList<QColor> found;
        const QRegularExpression re(property + QStringLiteral(R"(\s*[:=]\s*"?(#[0-9a-fA-F]{6}))"));
        for (auto it = re.globalMatch(html); it.hasNext();) found << QColor(it.next().captured(1));
        return found;
    };
    const QString light = detail->browser(0)->toHtml();
    const QString background = QStringLiteral("(?:background-color|bgcolor)");
    ASSERT_FALSE(colours(light, background).isEmpty());
    applyLook(79);  // a dark one
    ASSERT_TRUE(lookColors(79).dark);
    const QColor base = lookColors(79).base;
    const QString dark = detail->browser(0)->toHtml();
    EXPECT_TRUE(dark.contains(QStringLiteral("肚子疼")));
    for (const QColor& c : colours(dark, background))
        EXPECT_LT(c.lightnessF(), 0.4) << c.name().toStdString();
    for (const QColor& c : colours(dark, QStringLiteral("(?<![-\\w])color")))
        EXPECT_GE(contrastRatio(c, base), 4.5) << c.name().toStdString();
    // Back to a light look: the page is as written again.
    applyLook(1);
    EXPECT_EQ(detail->browser(0)->toHtml(), light);
}

TEST_F(AnalysisTest, ScoringPageRefusesWhatItCannotScoreAndListsANameOnce) {
    MainWindow& w = openLoaded();
    NameListModel* names = w.pages().scoring->names();
    struct Case {
        const char* family;
        const char* given;
        const char* message;
    };
    const Case refused[] = {
        {"", "明", "请输入姓氏"},
        {"", "", "请输入姓氏"},
        {"  ", "明", "请输入姓氏"},
        {"王", "", "请输入名字"},
        {"欧阳", "", "请输入名字"},
        {"司马相", "如", "姓氏应为一个或两个汉字,请重新输入!"},
        {"王", "小明明", "名字应为一个或两个汉字,请重新输入!"},
        {"王", "\xF0\xA0\x80\x80", "名字应为一个或两个汉字,请重新输入!"},  // U+20000, outside GBK
        // Digits, letters and markup are not Chinese characters: no row scores them.
        {"张", "1", "名字应为一个或两个汉字,请重新输入!"},
        {"A", "B", "姓氏应为一个或两个汉字,请重新输入!"},
        {"王", "<i", "名字应为一个或两个汉字,请重新输入!"},
        {"王", "小 明", "名字应为一个或两个汉字,请重新输入!"},
    };
    for (const Case& c : refused) {
        score(QString::fromUtf8(c.family), QString::fromUtf8(c.given));
        EXPECT_EQ(takeMessages(), QStringList{QString::fromUtf8(c.message)}) << c.family << "|" << c.given;
        EXPECT_EQ(names->rowCount(), 0);
    }

    score(QStringLiteral("王"), QStringLiteral("小明"));
    score(QStringLiteral("王"), QStringLiteral("小明"));
    score(QStringLiteral("欧阳"), QStringLiteral("修"));
    EXPECT_TRUE(takeMessages().isEmpty());
    ASSERT_EQ(names->rowCount(), 2);
    EXPECT_EQ(names->cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(names->cell(0, 1), QStringLiteral("王") + kLineBreak + QStringLiteral("小明"));
    EXPECT_EQ(names->cell(1, 0), QStringLiteral("2"));
    EXPECT_EQ(names->cell(1, 1), QStringLiteral("欧阳") + kLineBreak + QStringLiteral("修"));
    // 欧阳修 in the fixture: 欧 15, 阳 17, 修 10 strokes (traditional), 8, 6, 9 (simplified).
    EXPECT_EQ(names->cell(1, 2), QStringLiteral("23"));
    EXPECT_EQ(names->cell(1, 3), QStringLiteral("42"));
    EXPECT_EQ(names->cell(1, 4), QStringLiteral("土土金"));
    EXPECT_EQ(names->cell(1, 5), QStringLiteral("32,27,11,42,16"));
    // The score is the report's, whose page was written as the name was scored.
    const std::string page = pageFile("temp.html");
    const std::string shownScore = gbk(">") + toGbk(names->cell(1, 7)) + gbk("</font>");
    EXPECT_NE(page.find(shownScore), std::string::npos);

    // Blanks around a part are not part of the name: " 小明 " is the 小明 listed already, and the page
    // says so and shows its row.
    score(QStringLiteral(" 王"), QStringLiteral("小明 "));
    EXPECT_TRUE(takeMessages().isEmpty());
    EXPECT_EQ(names->rowCount(), 2);
    EXPECT_EQ(w.pages().scoring->list()->currentIndex().row(), 0);
    EXPECT_EQ(w.statusText(), QStringLiteral("“王 小明”已经评过分，见列表第1行。"));

    // A name that sounds like a laughable word carries the lists' warning sign and its reason.
    score(QStringLiteral("杜"), QStringLiteral("子腾"));
    ASSERT_EQ(names->rowCount(), 3);
    EXPECT_TRUE(
        names->data(names->index(2, 1), Qt::ToolTipRole).toString().contains(QStringLiteral("肚子疼")));
    EXPECT_TRUE(names->data(names->index(0, 1), Qt::ToolTipRole).isNull());
    EXPECT_EQ(w.pages().scoring->list()->currentIndex().row(), 2);
}

}  // namespace
}  // namespace lumivo::app::testing
