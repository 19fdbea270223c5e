// The list model behind every name list.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTableView>

#include "name_list_model.h"
#include "name_list_view.h"

namespace lumivo::app {
namespace {

NameListModel::Row candidate(int n, int score) {
    return {QString::number(n),       QStringLiteral("张%1").arg(n), QStringLiteral("10"),
            QStringLiteral("20"),     QStringLiteral("火土"),        QStringLiteral("1,2,3,4,5"),
            QStringLiteral("火土金"), QString::number(score)};
}

TEST(NameListModel, QueuedRowsArriveInOneBatchEvenAtAHundredThousand) {
    NameListModel model(NameListModel::candidateHeaders());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    for (int n = 1; n <= 100000; ++n) model.enqueueRow(candidate(n, n % 100), n % 100);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.pendingRows(), 100000);
    ASSERT_TRUE(inserted.wait(5000));  // the batch timer delivers them
    EXPECT_EQ(inserted.size(), 1);
    EXPECT_EQ(model.rowCount(), 100000);
    EXPECT_EQ(model.cell(99999, 1), QStringLiteral("张100000"));

    // The view over it: fixed row heights, whole rows chosen.
    QTableView* view =
        createNameList(QStringLiteral("超级列表框_测试"), NameListModel::candidateHeaders(), {3, 5});
    view->setModel(&model);
    view->resize(600, 400);
    view->scrollToBottom();
    EXPECT_EQ(view->selectionBehavior(), QAbstractItemView::SelectRows);
    delete view;

    model.truncate(10);
    EXPECT_EQ(model.rowCount(), 10);
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(NameListModel, PresizedListFilledFromTheTopThenTrimmedSortedAndRenumbered) {
    NameListModel model(NameListModel::candidateHeaders());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.appendBlankRows(10);
    ASSERT_EQ(model.rowCount(), 10);
    const int scores[] = {90, 95, 90, 99, 95};
    for (int i = 0; i < 5; ++i) model.setRow(i, candidate(i + 1, scores[i]), scores[i]);
    model.truncate(5);
    model.sortBySortValue();
    model.renumber();
    // Highest first; equal scores keep the order in which they were listed.
    const char* names[] = {"张4", "张2", "张5", "张1", "张3"};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(model.cell(r, 1), QString::fromUtf8(names[r])) << r;
        EXPECT_EQ(model.cell(r, 0), QString::number(r + 1));
    }
    EXPECT_EQ(model.sortValue(0), 99);
    model.removeRowAt(1);
    model.renumber();
    EXPECT_EQ(model.cell(1, 1), QStringLiteral("张5"));
    EXPECT_EQ(model.cell(1, 0), QStringLiteral("2"));
    EXPECT_EQ(model.findRow(1, QStringLiteral("张3")), 3);
    EXPECT_EQ(model.findRow(1, QStringLiteral("王")), -1);
}

TEST(NameListModel, ShowsALineBreakAsABlankAndKeepsTheStoredText) {
    NameListModel model(NameListModel::candidateHeaders());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRowIcon(QIcon(QStringLiteral(":/lumivo/row.svg")));
    model.appendRow({QStringLiteral("1"), QStringLiteral("欧阳\r\n修")});
    QModelIndex name = model.index(0, 1);
    EXPECT_EQ(model.data(name, Qt::DisplayRole).toString(), QStringLiteral("欧阳 修"));
    EXPECT_EQ(model.data(name, Qt::EditRole).toString(), QStringLiteral("欧阳\r\n修"));
    EXPECT_EQ(model.cell(0, 7), QString());  // missing cells are empty
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::DecorationRole).isNull());
    EXPECT_TRUE(model.data(model.index(0, 1), Qt::DecorationRole).isNull());
    EXPECT_EQ(model.headerData(7, Qt::Horizontal).toString(), QStringLiteral("评分"));
    EXPECT_FALSE(model.flags(name) & Qt::ItemIsEditable);
}

}  // namespace
}  // namespace lumivo::app
