#pragma once
// Page 8, 起名记录: the names looked at so far; a double click reopens one, the right-click menu
// 删除记录 removes it. Two to five ticked names and 对比 show them side by side.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

namespace lumivo::app {

class CompareWindow;
class NameListModel;
class PageHost;
class RecordTicks;

class RecordsPage : public QWidget {
    Q_OBJECT
  public:
    explicit RecordsPage(PageHost& host, QWidget* parent = nullptr);

    NameListModel* records;  // the rows of 超级列表框_记录列表 (kept by the settings file)

    QTableView* list() const { return list_; }
    QAction* deleteRecordItem() const { return deleteRecord_; }
    RecordTicks* ticks() const { return ticks_; }
    QPushButton* compareButton() const { return compare_; }
    CompareWindow* compareWindow() const;  // the open 名字对比, or null

  private:
    void onMenuRequested(const QPoint& at);  // right click on the list
    void onDeleteRecord();                   // 删除记录
    void onTicksChanged();
    void onCompare();  // 对比

    PageHost& host_;
    QTableView* list_;       // 超级列表框_记录列表 (record rows)
    QMenu* menu_;            // 记录列表菜单, shown by a right click on the list
    QAction* deleteRecord_;  // "删除记录"
    RecordTicks* ticks_;     // the tick boxes over the records
    QLabel* tickHint_;       // 标签_对比: how many are ticked
    QPushButton* compare_;   // 按钮_对比
    QPointer<CompareWindow> compareWindow_;
};

}  // namespace lumivo::app
