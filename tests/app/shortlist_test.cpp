// 名字评价 and 精选 in the window: the rating column sorts and comes back to the list's order, the 精选
// beside the list fills when the run ends, opens its names and exports them to a file of its own.
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <filesystem>
#include <fstream>
#include <set>

#include "analysis/name_detail_window.h"
#include "app_test_support.h"
#include "gbk_text.h"
#include "generation/builtin_lists.h"
#include "generation/export.h"
#include "generation/generation_controller.h"
#include "name_list_view.h"
#include "shell_open.h"
#include "text/characters.h"
#include "text/gbk.h"

namespace lumivo::app::testing {
namespace {

// The object names and texts below are written as UTF-8 literals and turned into QStrings here.
QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class ShortlistTest : public AppTest {
  protected:
    void TearDown() override { setShellOpener({}); }

    // The fixture with the built-in characters, and the first 300 characters of the boys' list rated 慎
    // and not to be doubled, so that a run holds names of every level.
    MainWindow& openRated() {
        lumivo::testing::writeFixtureDb(dataFile(), {.builtinChars = true, .doubtfulMaleChars = 300});
        MainWindow& w = openWindow();
        QSignalSpy loaded(w.referenceLoader(), &ReferenceLoader::finished);
        EXPECT_TRUE(loaded.wait(20000));
        // Any URL the window asks the shell to open is reported opened, and nothing leaves the
        // test.
        setShellOpener([](const QUrl&) { return true; });
        return w;
    }

    void runHighScore() {
        control<QLineEdit>(u("编辑框_姓氏"))->setText(u("张"));
        control<QComboBox>(u("组合框_名字个数"))->setCurrentText(u("二字"));
        control<QComboBox>(u("组合框_性别"))->setCurrentText(u("男"));
        control<QRadioButton>(u("单选框_高分起名"))->click();
        auto* jobs = window().findChild<GenerationController*>(QStringLiteral("生成任务"));
        // The spy is made before the click, so a run that ends quickly is still caught.
        QSignalSpy finished(jobs, &GenerationController::jobFinished);
        QTest::mouseClick(control<QPushButton>(u("按钮_起名")), Qt::LeftButton);
        ASSERT_TRUE(finished.wait(60000));
    }
};

TEST_F(ShortlistTest, TheRatingColumnSortsBestFirstWorstFirstThenAsListed) {
    openRated();
    runHighScore();
    auto* view = control<QTableView>(u("超级列表框_高分起名"));
    NameListModel* names = nameListModel(view);
    // A list of over 100 rows gives the sort checks something to order.
    ASSERT_GT(names->rowCount(), 100);
    const int column = names->ratingColumn();
    EXPECT_EQ(column, 8);
    EXPECT_EQ(names->headerData(column, Qt::Horizontal).toString(), u("名字评价"));
    // The names in the order the run listed them, to compare with once the sorting is undone.
    const QStringList listed = [&] {
        QStringList n;
        for (int r = 0; r < names->rowCount(); ++r) n << names->cell(r, 1);
        return n;
    }();
    std::set<QString> levels;
    for (int r = 0; r < names->rowCount(); ++r) levels.insert(names->cell(r, column));
    // The doubtful characters of the fixture are what bring 中 and 差 into a run.
    EXPECT_TRUE(levels.count(u("良")) && levels.count(u("中")) && levels.count(u("差"))) << levels.size();

    auto levelAt = [&](int r) {
        // Order is checked on the sort value the model gives the rating column, not on its text.
        return names->data(names->index(r, column), NameListModel::SortValueRole).toInt();
    };
    auto click = [&] {
        QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(view->horizontalHeader()->sectionViewportPosition(column) + 5, 5));
    };
    // The section is widened to 60 so that a click 5 pixels from its left edge is surely inside
    // it.
    view->horizontalHeader()->resizeSection(column, 60);
    // The three clicks go best first, worst first, then back to the list's own order with no sort
    // indicator.
    click();
    for (int r = 1; r < names->rowCount(); ++r) ASSERT_GE(levelAt(r - 1), levelAt(r)) << r;
    EXPECT_TRUE(view->horizontalHeader()->isSortIndicatorShown());
    click();
    for (int r = 1; r < names->rowCount(); ++r) ASSERT_LE(levelAt(r - 1), levelAt(r)) << r;
    click();
    EXPECT_FALSE(view->horizontalHeader()->isSortIndicatorShown());
    for (int r = 0; r < names->rowCount(); ++r) ASSERT_EQ(names->cell(r, 1), listed[r]) << r;
    // The export keeps its eight columns.
    EXPECT_EQ(names->row(0).size(), 8);
}

TEST_F(ShortlistTest, TheShortlistFillsAtTheEndOpensItsNamesAndExportsThem) {
    MainWindow& w = openRated();
    runHighScore();
    NameListModel* names = nameListModel(control<QTableView>(u("超级列表框_高分起名")));
    auto* shortView = control<QTableView>(u("超级列表框_精选_高分起名"));
    NameListModel* shortlist = nameListModel(shortView);
    // The shortlist holds at most 30 names.
    ASSERT_GT(shortlist->rowCount(), 0);
    EXPECT_LE(shortlist->rowCount(), 30);
    std::set<QString> firsts;
    for (int r = 0; r < shortlist->rowCount(); ++r) {
        const QString level = shortlist->cell(r, shortlist->ratingColumn());
        EXPECT_TRUE(level == u("优") || level == u("良")) << r;
        EXPECT_TRUE(shortlist->candidate(r).note.empty());
        // The second character of the name cell is the first given character, since the family
        // name 张 is one character; a repeated one fails the insert.
        EXPECT_TRUE(firsts.insert(shortlist->cell(r, 1).mid(1, 1)).second) << r;
        // Rows are numbered from 1 and sorted by value, best first.
        EXPECT_EQ(shortlist->cell(r, 0), QString::number(r + 1));
        if (r > 0) {
            EXPECT_GE(shortlist->sortValue(r - 1), shortlist->sortValue(r));
        }
        // Every shortlisted name also stands in the main list.
        EXPECT_GE(names->findRow(1, shortlist->cell(r, 1)), 0);
    }
    // No better-scored name of the list was passed over for a first character not yet taken.
    const int lastScore = shortlist->sortValue(shortlist->rowCount() - 1);
    for (int r = 0; r < names->rowCount(); ++r) {
        const NameCandidate& c = names->candidate(r);
        const bool fit =
            (c.rating == RatingLevel::Excellent || c.rating == RatingLevel::Good) && c.note.empty();
        // Once the shortlist holds 30 names, passing over a better name is allowed, so the check
        // runs only when it holds fewer.
        if (fit && c.score > lastScore && shortlist->rowCount() < 30) {
            EXPECT_TRUE(firsts.count(names->cell(r, 1).mid(1, 1))) << names->cell(r, 1).toStdString();
        }
    }

    // A double click opens the name as in the main list.
    w.pageControl()->setCurrentIndex(w.pageControl()->indexOf(w.pages().highScore));
    const QPoint at = shortView->visualRect(shortlist->index(0, 1)).center();
    // The first click makes the row current before the double click opens it.
    QTest::mouseClick(shortView->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(shortView->viewport(), Qt::LeftButton, {}, at);
    QList<NameDetailWindow*> open = w.findChildren<NameDetailWindow*>();
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open.first()->windowTitle(), shortlist->cell(0, 1) + u("姓名详细解释"));

    QTest::mouseClick(control<QPushButton>(u("按钮_精选导出_高分起名")), Qt::LeftButton);
    // The shortlist goes to ShortNameList.txt in the data folder.
    std::ifstream in(dir() / "run" / "data" / "ShortNameList.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // The file must match byte for byte the text nameListFileText builds from the shortlist's
    // candidates.
    EXPECT_EQ(text, nameListFileText(shortlist->candidates(), false));
}

}  // namespace
}  // namespace lumivo::app::testing
