#pragma once
// Page 1, 高分模式: the list that fills while the names are generated, best first when the run ends,
// with 暂停/继续, 不满意?再生成一次 and 导出列表.
#include <QCheckBox>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

#include "generation/mode_controls.h"
#include "pages/kept_inputs.h"
#include "pages/mode_page.h"

namespace lumivo::app {

class NameListModel;
class ShortlistPanel;
class PageHost;

class HighScorePage : public QWidget, public ModePage, public KeptInputs {
    Q_OBJECT
  public:
    explicit HighScorePage(PageHost& host, QWidget* parent = nullptr);
    // 选择框_排除不宜名字 "排除谐音不雅、字义不佳的名字".
    QCheckBox* avoidUnfitBox() const override { return avoidUnfit_; }
    NameListModel* listOf(ResultList list) const override;

    QTableView* list() const { return list_; }
    NameListModel* names() const { return names_; }
    ShortlistPanel* shortlist() const { return shortlist_; }

    // 开始起名 with this mode: a new list when anything that shapes it (family name, sex, name length,
    // generation character) changed since the list was made, else the list as it stands.
    void startFromModeChoice() override;
    bool setJobControlEnabled(JobControl control, bool enabled) override;
    void resetPause() override;
    // 排除谐音不雅、字义不佳的名字, which the other pages' boxes follow.
    void readSettings(const lumivo::Settings& settings) override;
    void writeSettings(lumivo::Settings& settings) const override;

  private:
    QCheckBox* avoidUnfit_ = nullptr;
    void onPause();   // 按钮_高分暂停
    void onAgain();   // 按钮_再生成一次
    void onExport();  // 按钮_高分导出
    // The inputs a new list is made from.
    void keepInputs(const GenerationRequest& request);

    PageHost& host_;
    QTableView* list_;                     // 超级列表框_高分起名
    ShortlistPanel* shortlist_ = nullptr;  // 精选
    NameListModel* names_;
    QPushButton* pauseButton_;   // 按钮_高分暂停 "暂停" / "继续"
    QPushButton* againButton_;   // 按钮_再生成一次 "不满意?再生成一次"
    QPushButton* exportButton_;  // 按钮_高分导出 "导出列表"
    QString lastInputs_;  // listInputs() of the list shown
};

}  // namespace lumivo::app
