// The list model over a job's rows.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTableView>

#include "app_test_support.h"
#include "generation/export.h"
#include "name_list_model.h"
#include "name_list_view.h"
#include "support/name_rows.h"

namespace lumivo::app::testing {
namespace {

// Gives row n the given name n as decimal text under the family name 张 and the sort value score,
// with fixed elements and numbers, so rows differ only by n and score.
NameCandidate candidate(int n, int score) {
    return lumivo::testing::listedRow(gbk("张"), std::to_string(n), n, score, gbk("火土"), {1, 2, 3, 4, 5});
}

TEST(NameListModel, QueuedRowsArriveInOneBatchEvenAtAHundredThousand) {
    NameListModel model;
    // With Fatal reporting the tester checks every signal and index the model gives against the
    // item model rules and aborts the test on the first breach.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // A hundred calls of a thousand rows each, n running from 1 to 100000 in order, so row 99999
    // holds n = 100000 and its name reads 张100000.
    for (int part = 0; part < 100; ++part) {
        std::vector<NameCandidate> rows;
        for (int n = part * 1000 + 1; n <= (part + 1) * 1000; ++n) rows.push_back(candidate(n, n % 100));
        model.enqueueRows(std::move(rows));
    }
    // Queued rows stay out of the model until the batch timer fires: rowCount is still zero while
    // pendingRows counts all 100000.
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.pendingRows(), 100000);
    ASSERT_TRUE(inserted.wait(5000));  // the batch timer delivers them
    // A single rowsInserted for a hundred enqueueRows calls shows the whole queue goes in as one
    // insertion.
    EXPECT_EQ(inserted.size(), 1);
    EXPECT_EQ(model.rowCount(), 100000);
    EXPECT_EQ(model.cell(99999, NameColumn::Name), QStringLiteral("张100000"));
    EXPECT_EQ(model.familyName(99999), QStringLiteral("张"));

    // The view over it: fixed row heights, whole rows chosen.
    QTableView* view = createNameList(QStringLiteral("超级列表框_测试"));
    view->setModel(&model);
    view->resize(600, 400);
    view->scrollToBottom();
    EXPECT_EQ(view->selectionBehavior(), QAbstractItemView::SelectRows);
    delete view;

    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(NameListModel, TheFinalListReplacesWhatWasShownAndExportWritesTheJobsRows) {
    NameListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Rows 1 and 2 are shown at once, while row 3 waits in the queue; replaceRows must drop that
    // queued row too, or a later batch would add a fourth row.
    model.appendRows({candidate(1, 90), candidate(2, 95)});
    model.enqueueRows({candidate(3, 99)});
    // The job's sorted list, with a cell the widgets cannot show as it is: a byte that is no GBK.
    std::vector<NameCandidate> final = {candidate(3, 99), candidate(2, 95), candidate(1, 90)};
    final[2].elements = "\x80";
    model.replaceRows(final);
    EXPECT_EQ(model.pendingRows(), 0);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.cell(0, NameColumn::Name), QStringLiteral("张3"));
    // Column 3 read through SortValueRole yields the stored score, 99 for the first row, not its
    // display text.
    EXPECT_EQ(model.data(model.index(0, 3), NameListModel::SortValueRole).toInt(), 99);
    EXPECT_EQ(model.sortValue(2), 90);
    // The export text of the model's candidates matches that of the vector passed in, so the byte
    // kept in elements is stored as given, whatever the cell shows.
    EXPECT_EQ(nameListFileText(model.candidates(), false), nameListFileText(final, false));

    model.removeRowAt(0);
    // renumber rewrites the Number column from 1 in the current row order after the removal.
    model.renumber();
    EXPECT_EQ(model.cell(0, NameColumn::Number), QStringLiteral("1"));
    EXPECT_EQ(model.cell(1, NameColumn::Number), QStringLiteral("2"));
    EXPECT_EQ(model.findRow(NameColumn::Name, QStringLiteral("张1")), 1);
    // findRow gives the index of the row whose cell in that column matches, and -1 when none does.
    EXPECT_EQ(model.findRow(NameColumn::Name, QStringLiteral("王")), -1);
}

TEST(NameListModel, ShowsALineBreakAsABlankAndKeepsTheStoredText) {
    NameListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRowIcon(QIcon(QStringLiteral(":/lumivo/row.svg")));
    model.appendRow(NameListModel::Row{QStringLiteral("1"), QStringLiteral("欧阳\r\n修")});
    QModelIndex name = model.index(0, 1);
    // For display the CR LF pair becomes one space; EditRole still returns the stored text with
    // the pair.
    EXPECT_EQ(model.data(name, Qt::DisplayRole).toString(), QStringLiteral("欧阳 修"));
    EXPECT_EQ(model.data(name, Qt::EditRole).toString(), QStringLiteral("欧阳\r\n修"));
    // The row was given only two cells, so column 7 reads as an empty string rather than failing.
    EXPECT_EQ(model.cell(0, 7), QString());  // missing cells are empty
    // The icon set with setRowIcon is the decoration of column 0.
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::DecorationRole).isNull());
    // A name without a warning keeps the sign's room blank: names with and without one line up.
    NameCandidate warned;
    warned.givenName = "x";
    warned.note = "y";
    model.appendRow(warned);
    const QIcon blank = qvariant_cast<QIcon>(model.data(model.index(0, 1), Qt::DecorationRole));
    const QIcon sign = qvariant_cast<QIcon>(model.data(model.index(1, 1), Qt::DecorationRole));
    ASSERT_FALSE(blank.isNull());
    ASSERT_FALSE(sign.isNull());
    // Different cache keys show the blank and the sign are two icons, and equal sizes at 16×16
    // keep the names in line.
    EXPECT_NE(blank.cacheKey(), sign.cacheKey());
    EXPECT_EQ(blank.actualSize(QSize(16, 16)), sign.actualSize(QSize(16, 16)));
    EXPECT_EQ(model.headerData(7, Qt::Horizontal).toString(), QStringLiteral("评分"));
    EXPECT_FALSE(model.flags(name) & Qt::ItemIsEditable);
}

TEST(NameListModel, TheRatingColumnSortsBestFirstThenWorstFirstAndComesBack) {
    NameListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const RatingLevel levels[] = {RatingLevel::Good, RatingLevel::Poor, RatingLevel::Excellent,
                                  RatingLevel::Good, RatingLevel::Fair, RatingLevel::None};
    std::vector<NameCandidate> rows;
    for (int n = 1; n <= 6; ++n) {
        rows.push_back(candidate(n, 90));
        rows.back().rating = levels[n - 1];
    }
    model.replaceRows(std::move(rows));
    const int column = model.ratingColumn();
    // The rating column follows the kNameColumnCount regular columns, so its index equals that
    // count.
    EXPECT_EQ(column, kNameColumnCount);
    EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), QStringLiteral("名字评价"));
    // Row 2 holds candidate 3, the only Excellent one; this persistent index must follow it to row
    // 0 after the sort.
    QPersistentModelIndex third(model.index(2, 1));
    auto order = [&] {
        QString text;
        // Joins column 0 of each row; with one-digit numbers the string reads as the row order,
        // such as 123456.
        for (int r = 0; r < model.rowCount(); ++r) text += model.cell(r, 0);
        return text;
    };
    model.sort(column, Qt::DescendingOrder);
    // Descending: Excellent 3, Good 1 and 4 in their old order, Fair 5, Poor 2, then None 6 with
    // an empty cell.
    EXPECT_EQ(order(), QStringLiteral("314526"));  // equal levels keep their order
    EXPECT_EQ(model.cell(0, column), QStringLiteral("优"));
    EXPECT_EQ(model.cell(5, column), QString());
    EXPECT_EQ(third.row(), 0);  // a selection follows its row
    model.sort(column, Qt::AscendingOrder);
    // Ascending reverses the levels, but the two Good rows still keep 1 before 4.
    EXPECT_EQ(order(), QStringLiteral("625143"));
    model.sort(1, Qt::AscendingOrder);  // no other column sorts
    EXPECT_EQ(order(), QStringLiteral("625143"));
    // restoreOrder gives back the order replaceRows set.
    model.restoreOrder();
    EXPECT_EQ(order(), QStringLiteral("123456"));
    EXPECT_EQ(model.row(0).size(), kNameColumnCount);  // what an export writes
}

TEST(TextListModel, ListsTextsUnderTheirHeaders) {
    TextListModel model({QStringLiteral("编号"), QStringLiteral("诗人")});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The second row gives only its number; its missing poet cell reads as empty.
    model.appendRows({{QStringLiteral("1"), QStringLiteral("李白")}, {QStringLiteral("2")}});
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.cell(0, 1), QStringLiteral("李白"));
    EXPECT_EQ(model.cell(1, 1), QString());
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("诗人"));
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
}

}  // namespace
}  // namespace lumivo::app::testing
