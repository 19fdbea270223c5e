#pragma once
// 名字对比: the names ticked on 起名记录 side by side, one column per name. 打印 prints the page, 导出
// writes it as a PDF or a picture, 退出 closes the window.
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QWidget>
#include <string>

#include "analysis/page_view.h"

class QFrame;

namespace lumivo::app {

class CompareWindow : public QWidget {
    Q_OBJECT
  public:
    // A window of the owner that destroys itself when closed (also by Esc).
    explicit CompareWindow(QWidget* owner);

    // Shows the comparison page (GBK, as written to `file`) of the names `title` lists (张子衿、张浩然).
    void showComparison(const std::string& gbkPage, const WrittenPage& file, const QString& title);

    QTextBrowser* browser() const { return browser_; }  // 网页浏览框1
    QToolBar* toolbar() const { return toolbar_; }
    QStatusBar* statusBar() const { return statusBar_; }

    // The toolbar's click handler by item index: 6 exports, 8 prints, 10 closes.
    void onToolbarButton(int index);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QToolBar* toolbar_;
    QFrame* rule_;
    QTextBrowser* browser_;
    QStatusBar* statusBar_;
    std::string page_;
    QString folder_;
};

}  // namespace lumivo::app
