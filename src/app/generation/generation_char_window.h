#pragma once
// 设置辈份: fixes the second or the third character of the full name (the generation character) for
// the scored modes that pair characters, or turns that off.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "generation_char_setting.h"

namespace lumivo::app {

class GenerationCharWindow : public QDialog {
    Q_OBJECT
  public:
    // Shows the state of `setting`, which the window changes on 确定 and 取消.
    GenerationCharWindow(GenerationCharSetting& setting, QWidget* owner);

    QRadioButton* noChar;     // 单选框_不设置辈份
    QRadioButton* fixSecond;  // 单选框_设置第二个字
    QLineEdit* secondChar;    // 编辑框_第二个字, the character in force, else "志"
    QRadioButton* fixThird;   // 单选框_设置第三个字
    QLineEdit* thirdChar;     // 编辑框_第三个字, the character in force, else "强"
    QPushButton* confirm;     // 按钮_辈份确定
    QPushButton* cancel;      // 按钮_辈份取消

    // The one character a generation-character box must hold, or "" when the text is not one
    // Chinese character (blanks around it are ignored).
    static QString singleHanzi(const QString& text);

  Q_SIGNALS:
    // The setting was changed by 确定 or 取消; `enabled` colours the marker of the main window.
    void settingChanged(bool enabled);

  private:
    void onConfirm();
    void onCancel();
    // Checks a box's text; on a problem warns with `emptyText` or the one-character text and keeps
    // the window open.
    bool takeChar(QLineEdit* box, const QString& emptyText, const QString& which, QString& into);

    GenerationCharSetting& setting_;
};

}  // namespace lumivo::app
