#pragma once
// Page 4, 起小名: pet names of four patterns.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QWidget>

#include "generation/generation_request.h"
#include "generation/mode_controls.h"
#include "pages/mode_page.h"

namespace lumivo::app {

class NameListModel;
class PageHost;

class PetNamePage : public QWidget, public ModePage {
    Q_OBJECT
  public:
    explicit PetNamePage(PageHost& host, QWidget* parent = nullptr);
    // 选择框_排除不宜名字 "排除谐音不雅、字义不佳的名字".
    QCheckBox* avoidUnfitBox() const override { return avoidUnfit_; }
    NameListModel* listOf(ResultList list) const override;
    // 开始起名 with this mode: an empty list; the parent then presses 点击生成.
    void startFromModeChoice() override;

    QTableView* list() const { return list_; }
    NameListModel* names() const { return names_; }
    void fillRequest(GenerationRequest& request) const override;
    bool setJobControlEnabled(JobControl control, bool enabled) override;

  private:
    QCheckBox* avoidUnfit_ = nullptr;
    void onGenerate();  // 按钮_起小名

    PageHost& host_;
    QRadioButton* styleAA_;        // 单选框_AA型
    QRadioButton* styleXiaoA_;     // 单选框_小A型
    QRadioButton* styleAEr_;       // 单选框_A儿型
    QRadioButton* styleAhA_;       // 单选框_阿A型
    QPushButton* generateButton_;  // 按钮_起小名 "点击生成"
    QTableView* list_;             // 超级列表框_小名列表
    NameListModel* names_;
};

}  // namespace lumivo::app
