#pragma once
// Page 8, 起名记录: the names looked at so far; a double click reopens one, the right-click menu
// 删除记录 removes it.
#include <QAction>
#include <QMenu>
#include <QTableView>
#include <QWidget>

namespace lumivo::app {

class NameListModel;
class PageHost;

class RecordsPage : public QWidget {
    Q_OBJECT
  public:
    explicit RecordsPage(PageHost& host, QWidget* parent = nullptr);

    NameListModel* records;  // the rows of 超级列表框_记录列表 (kept by the settings file)

    QTableView* list() const { return list_; }
    QAction* deleteRecordItem() const { return deleteRecord_; }

  private:
    void onMenuRequested(const QPoint& at);  // right click on the list
    void onDeleteRecord();                   // 删除记录

    PageHost& host_;
    QTableView* list_;       // 超级列表框_记录列表 (record rows)
    QMenu* menu_;            // 记录列表菜单, shown by a right click on the list
    QAction* deleteRecord_;  // "删除记录"
};

}  // namespace lumivo::app
