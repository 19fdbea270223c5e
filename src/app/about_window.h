#pragma once
// 关于软件: the program's picture, name and version, and its web address when one is set.
#include <QLabel>
#include <QWidget>

#include "clickable_label.h"

namespace lumivo::app {

class AboutWindow : public QWidget {
    Q_OBJECT
  public:
    // `webAddress` comes from the settings file; with none the address label is hidden.
    explicit AboutWindow(const QString& webAddress, QWidget* owner = nullptr);

    QLabel* picture;
    QLabel* product;          // "Lumivo", blanks, "版本：V1.8"
    ClickableLabel* website;  // "官方网站：" and the address; a press opens it in the browser
};

}  // namespace lumivo::app
