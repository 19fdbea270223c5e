#pragma once
// Page 9, 超吉模式: the five-element filters, the list of names whose grids and three talents are all
// lucky, and 生成, 暂停/继续, 导出.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QWidget>
#include <array>

#include "generation/generation_request.h"
#include "generation/mode_controls.h"
#include "pages/mode_page.h"

namespace lumivo::app {

class NameListModel;
class ShortlistPanel;
class PageHost;

class SuperLuckyPage : public QWidget, public ModePage {
    Q_OBJECT
  public:
    explicit SuperLuckyPage(PageHost& host, QWidget* parent = nullptr);
    // 选择框_排除不宜名字 "排除谐音不雅、字义不佳的名字".
    QCheckBox* avoidUnfitBox() const override { return avoidUnfit_; }
    NameListModel* listOf(ResultList list) const override;

    QTableView* list() const { return list_; }
    NameListModel* names() const { return names_; }
    ShortlistPanel* shortlist() const { return shortlist_; }

    // 开始起名 with this mode: an empty list when anything that shapes it changed since it was made,
    // and the filter rows as the must-have row leaves them; the parent then presses 生成.
    void startFromModeChoice() override;
    // The four filter rows as the job reads them.
    void fillRequest(GenerationRequest& request) const override;
    bool setJobControlEnabled(JobControl control, bool enabled) override;
    void resetPause() override;

  private:
    QCheckBox* avoidUnfit_ = nullptr;
    // 选择框_补八字所缺五行: only names with a given-name character of an element the chart of the first
    // page's date lacks.
    QCheckBox* complementChart_ = nullptr;
    QCheckBox* favourChart_ = nullptr;  // 选择框_按喜用神选字
    void onRowBox(int row);             // the four filter row boxes
    void onGenerate();                  // 按钮_超吉生成
    void onPause();                     // 按钮_超吉暂停
    void onExport();                    // 按钮_超吉导出

    PageHost& host_;
    // 选择框_第二个字五行限定, 选择框_第三个字五行限定, 选择框_所有字必带五行, 选择框_所有字不能带五行.
    std::array<QCheckBox*, 4> rowBoxes_;
    // Per row the element boxes 选择框_金N, 选择框_木N, 选择框_水N, 选择框_火N, 选择框_土N.
    std::array<std::array<QCheckBox*, 5>, 4> elementBoxes_;
    QTableView* list_;                     // 超级列表框_超吉起名
    ShortlistPanel* shortlist_ = nullptr;  // 精选
    NameListModel* names_;
    QPushButton* generateButton_;  // 按钮_超吉生成 "生成"
    QPushButton* pauseButton_;     // 按钮_超吉暂停 "暂停"
    QPushButton* exportButton_;    // 按钮_超吉导出 "导出"
    QString lastInputs_;  // listInputs() of the list shown
};

}  // namespace lumivo::app
