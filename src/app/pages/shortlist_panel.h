#pragma once
// 精选 beside a mode's list: the best names of the run (by score, then 名字评价, only 优 and 良, none
// with a warning, each with a first given character of its own), filled when the run ends. A double
// click opens the name as in the list; 导出精选 writes it to its own file.
#include <QGroupBox>
#include <QPushButton>
#include <QTableView>

namespace lumivo::app {

class NameListModel;
class PageHost;

class ShortlistPanel : public QGroupBox {
    Q_OBJECT
  public:
    // `source` is the mode's list; `mode` names the panel's controls (超级列表框_精选_<mode>,
    // 按钮_精选导出_<mode>). With `sourced`, the rows keep the line of the classics they come from
    // (从诗集中找名字).
    ShortlistPanel(PageHost& host, NameListModel& source, const QString& mode, bool sourced,
                   QWidget* parent = nullptr);

    QTableView* list() const { return list_; }
    NameListModel* names() const { return names_; }

  private:
    void refill();    // the source list has its final rows
    void onExport();  // 按钮_导出精选

    PageHost& host_;
    NameListModel& source_;
    bool sourced_;
    QTableView* list_;
    NameListModel* names_;
    QPushButton* exportButton_;
};

// The mode's list group and its 精选 side by side, the list taking most of the width.
QWidget* besideShortlist(QWidget* listGroup, ShortlistPanel* panel);

// The file 导出精选 writes, beside the lists' own.
inline const QString kShortlistFileName = QStringLiteral("ShortNameList.txt");

}  // namespace lumivo::app
