// The list model over a job's rows.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTableView>

#include "app_test_support.h"
#include "generation/export.h"
#include "name_list_model.h"
#include "name_list_view.h"

namespace lumivo::app::testing {
namespace {

NameCandidate candidate(int n, int score) {
    NameCandidate c;
    c.cells = {std::to_string(n), gbk("张") + std::to_string(n), "10", "20", gbk("火土"), "1,2,3,4,5",
               gbk("火土金"),     std::to_string(score)};
    c.sortValue = score;
    return c;
}

TEST(NameListModel, QueuedRowsArriveInOneBatchEvenAtAHundredThousand) {
    NameListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    for (int part = 0; part < 100; ++part) {
        std::vector<NameCandidate> rows;
        for (int n = part * 1000 + 1; n <= (part + 1) * 1000; ++n) rows.push_back(candidate(n, n % 100));
        model.enqueueRows(std::move(rows), QStringLiteral("张"));
    }
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.pendingRows(), 100000);
    ASSERT_TRUE(inserted.wait(5000));  // the batch timer delivers them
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
    model.appendRows({candidate(1, 90), candidate(2, 95)}, QStringLiteral("张"));
    model.enqueueRows({candidate(3, 99)}, QStringLiteral("张"));
    // The job's sorted list, with a cell the widgets cannot show as it is: a byte that is no GBK.
    std::vector<NameCandidate> final = {candidate(3, 99), candidate(2, 95), candidate(1, 90)};
    final[2].cells[5] = "1,2,\x80";
    model.replaceRows(final, QStringLiteral("张"));
    EXPECT_EQ(model.pendingRows(), 0);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.cell(0, NameColumn::Name), QStringLiteral("张3"));
    EXPECT_EQ(model.data(model.index(0, 3), NameListModel::SortValueRole).toInt(), 99);
    EXPECT_EQ(model.sortValue(2), 90);
    EXPECT_EQ(nameListFileText(model.candidates(), false), nameListFileText(final, false));

    model.removeRowAt(0);
    model.renumber();
    EXPECT_EQ(model.cell(0, NameColumn::Number), QStringLiteral("1"));
    EXPECT_EQ(model.cell(1, NameColumn::Number), QStringLiteral("2"));
    EXPECT_EQ(model.findRow(NameColumn::Name, QStringLiteral("张1")), 1);
    EXPECT_EQ(model.findRow(NameColumn::Name, QStringLiteral("王")), -1);
}

TEST(NameListModel, ShowsALineBreakAsABlankAndKeepsTheStoredText) {
    NameListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRowIcon(QIcon(QStringLiteral(":/lumivo/row.svg")));
    model.appendRow(NameListModel::Row{QStringLiteral("1"), QStringLiteral("欧阳\r\n修")});
    QModelIndex name = model.index(0, 1);
    EXPECT_EQ(model.data(name, Qt::DisplayRole).toString(), QStringLiteral("欧阳 修"));
    EXPECT_EQ(model.data(name, Qt::EditRole).toString(), QStringLiteral("欧阳\r\n修"));
    EXPECT_EQ(model.cell(0, 7), QString());  // missing cells are empty
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::DecorationRole).isNull());
    // A name without a warning keeps the sign's room blank: names with and without one line up.
    NameCandidate warned;
    warned.cells[1] = "x";
    warned.note = "y";
    model.appendRow(warned);
    const QIcon blank = qvariant_cast<QIcon>(model.data(model.index(0, 1), Qt::DecorationRole));
    const QIcon sign = qvariant_cast<QIcon>(model.data(model.index(1, 1), Qt::DecorationRole));
    ASSERT_FALSE(blank.isNull());
    ASSERT_FALSE(sign.isNull());
    EXPECT_NE(blank.cacheKey(), sign.cacheKey());
    EXPECT_EQ(blank.actualSize(QSize(16, 16)), sign.actualSize(QSize(16, 16)));
    EXPECT_EQ(model.headerData(7, Qt::Horizontal).toString(), QStringLiteral("评分"));
    EXPECT_FALSE(model.flags(name) & Qt::ItemIsEditable);
}

TEST(TextListModel, ListsTextsUnderTheirHeaders) {
    TextListModel model({QStringLiteral("编号"), QStringLiteral("诗人")});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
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
