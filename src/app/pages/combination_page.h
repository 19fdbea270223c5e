#pragma once
// Page 3, 组合起名: names from the characters the parent types.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

#include "generation/generation_request.h"
#include "pages/kept_inputs.h"
#include "pages/mode_page.h"

namespace lumivo::app {

class NameListModel;
class ShortlistPanel;
class PageHost;

class CombinationPage : public QWidget, public ModePage, public KeptInputs {
    Q_OBJECT
  public:
    explicit CombinationPage(PageHost& host, QWidget* parent = nullptr);
    // 选择框_排除不宜名字 "排除谐音不雅、字义不佳的名字".
    QCheckBox* avoidUnfitBox() const override { return avoidUnfit_; }
    NameListModel* listOf(ResultList list) const override;
    // 开始起名 with this mode: an empty list; the parent then presses 生成.
    void startFromModeChoice() override;
    // 组合的字.
    void readSettings(const lumivo::Settings& settings) override;
    void writeSettings(lumivo::Settings& settings) const override;

    QLineEdit* chars;  // 编辑框_组合的字 (kept by the settings file)

    QTableView* list() const { return list_; }
    NameListModel* names() const { return names_; }
    ShortlistPanel* shortlist() const { return shortlist_; }
    void fillRequest(GenerationRequest& request) const override;

  private:
    QCheckBox* avoidUnfit_ = nullptr;
    void onGenerate();  // 按钮_组合起名

    PageHost& host_;
    QPushButton* generateButton_;          // 按钮_组合起名 "生成"
    QTableView* list_;                     // 超级列表框_组合列表
    ShortlistPanel* shortlist_ = nullptr;  // 精选
    NameListModel* names_;
};

}  // namespace lumivo::app
