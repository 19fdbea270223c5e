#pragma once
// Page 10, 经典模式: the classic names laid out as text, 不满意?再生成一次 and 导出.
#include <QCheckBox>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "pages/mode_page.h"

namespace lumivo::app {

class PageHost;

class ClassicPage : public QWidget, public ModePage {
    Q_OBJECT
  public:
    explicit ClassicPage(PageHost& host, QWidget* parent = nullptr);
    // 选择框_排除不宜名字 "排除谐音不雅、字义不佳的名字".
    QCheckBox* avoidUnfitBox() const override { return avoidUnfit_; }
    // 开始起名 with this mode: the names are made at once (the page comes up when the job begins).
    void startFromModeChoice() override;

    // The generated text (its "\r\n" line ends as the job writes them). Names that sound like a bad
    // word or hold a character of unfit meaning are underlined, their reason shown over them; a double
    // click on a name opens its details.
    void showNames(const QString& text, const QString& familyName);
    void showText(const QString& text, const QString& familyName) override { showNames(text, familyName); }
    QPlainTextEdit* namesBox() const { return names_; }
    // The reasons against the underlined names, by the position of the name in the text.
    const QMap<qsizetype, QString>& unfitNotes() const { return notes_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct NameAt {
        qsizetype start = -1;
        QString text;
    };
    NameAt nameAt(const QPoint& point) const;  // the name under a point of the text's viewport
    void markUnfitNames();

    QCheckBox* avoidUnfit_ = nullptr;
    void onAgain();   // 按钮_经典生成
    void onExport();  // 按钮_经典导出

    PageHost& host_;
    QPlainTextEdit* names_;      // 编辑框_经典名字
    QPushButton* againButton_;   // 按钮_经典生成 "不满意?再生成一次"
    QPushButton* exportButton_;  // 按钮_经典导出 "导出"
    QString familyName_;         // of the names shown
    QMap<qsizetype, QString> notes_;
};

}  // namespace lumivo::app
