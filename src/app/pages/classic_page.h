#pragma once
// Page 10, 经典模式: the classic names laid out as text, 不满意?再生成一次 and 导出.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QWidget>

namespace lumivo::app {

class PageHost;

class ClassicPage : public QWidget {
    Q_OBJECT
  public:
    explicit ClassicPage(PageHost& host, QWidget* parent = nullptr);
    // 选择框_排除不宜名字 "排除谐音不雅、字义不佳的名字".
    QCheckBox* avoidUnfitBox() const { return avoidUnfit_; }

    // The generated text (its "\r\n" line ends as the job writes them).
    void showNames(const QString& text);

  private:
    QCheckBox* avoidUnfit_ = nullptr;
    void onAgain();   // 按钮_经典生成
    void onExport();  // 按钮_经典导出

    PageHost& host_;
    QPlainTextEdit* names_;      // 编辑框_经典名字
    QPushButton* againButton_;   // 按钮_经典生成 "不满意?再生成一次"
    QPushButton* exportButton_;  // 按钮_经典导出 "导出"
};

}  // namespace lumivo::app
