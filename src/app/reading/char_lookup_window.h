#pragma once
// 汉字查询: a small dictionary. The typed character's page opens in a ContentWindow of its own.
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "analysis/content_window.h"
#include "app_context.h"

namespace lumivo::app {

class CharLookupWindow : public QWidget {
    Q_OBJECT
  public:
    // A modal window of the owner that destroys itself, and the page windows it opened, when closed.
    CharLookupWindow(AppContext& context, QWidget* owner);

    // The click of 查询: writes the character page of the typed text and shows it in the page window,
    // in front. A text with a
    // character the program's character set cannot hold is refused with a message.
    void lookupCharacter();

    // The page window of the last character looked up, or nullptr.
    ContentWindow* contentWindow() const { return content_; }
    QLineEdit* edit() const { return edit_; }        // 编辑框1
    QPushButton* button() const { return button_; }  // 按钮_查询

  private:
    AppContext& context_;
    QLabel* label_;
    QLineEdit* edit_;
    QPushButton* button_;
    QPointer<ContentWindow> content_;
};

}  // namespace lumivo::app
