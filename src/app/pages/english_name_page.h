#pragma once
// Page 5, 起英文名: English names whose initial echoes the Chinese given name; a double click on one
// reads it aloud.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QWidget>

#include "generation/generation_request.h"
#include "pages/kept_inputs.h"
#include "pages/mode_page.h"

namespace lumivo::app {

class TextListModel;
class NamePronouncer;
class PageHost;

class EnglishNamePage : public QWidget, public ModePage, public KeptInputs {
    Q_OBJECT
  public:
    explicit EnglishNamePage(PageHost& host, QWidget* parent = nullptr);

    QLineEdit* givenName;  // 编辑框_英文名字 (kept by the settings file)

    TextListModel* names() const { return names_; }
    // Reads the names aloud; its player is 媒体播放1.
    NamePronouncer& pronouncer() const { return *pronouncer_; }
    // 开始起名 with this mode: the family name of the first page, an empty list.
    void startFromModeChoice() override;
    void appendTextRows(const QList<QStringList>& rows) override;
    // 英文名字.
    void readSettings(const lumivo::Settings& settings) override;
    void writeSettings(lumivo::Settings& settings) const override;
    void fillRequest(GenerationRequest& request) const override;

  private:
    void onGenerate();                  // 按钮_英文起名
    void onNameDoubleClicked(int row);  // 超级列表框_英文列表: read the name aloud

    PageHost& host_;
    QLineEdit* surname_;           // 编辑框_英文姓氏
    QRadioButton* masculine_;      // 单选框_男性化
    QRadioButton* feminine_;       // 单选框_女性化
    QRadioButton* neutral_;        // 单选框_中性化
    QComboBox* lengthFrom_;        // 组合框_日子1: 3 to 6
    QComboBox* lengthTo_;          // 组合框_时间1: 3 to 6
    QPushButton* generateButton_;  // 按钮_英文起名 "生成"
    QTableView* list_;             // 超级列表框_英文列表: 编号 英文名 中文读音 相关含义
    TextListModel* names_;
    NamePronouncer* pronouncer_;
};

}  // namespace lumivo::app
