#pragma once
// The one-page variant of the name detail window: a page file in a page view, with the same toolbar.
// The character lookup shows its character pages in it.
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QWidget>

#include "analysis/page_view.h"

class QFrame;

namespace lumivo::app {

class ContentWindow : public QWidget {
    Q_OBJECT
  public:
    // A window of the owner that shows `page` and destroys itself when closed (also by Esc).
    ContentWindow(const WrittenPage& page, QWidget* owner);

    // Shows another page in the same window.
    void showPage(const WrittenPage& page);

    QTextBrowser* browser() const { return browser_; }  // 网页浏览框1
    QToolBar* toolbar() const { return toolbar_; }

    // The toolbar's click handler by item index: 8 prints the page, 10 closes the window.
    void onToolbarButton(int index);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QToolBar* toolbar_;
    QFrame* rule_;
    QTextBrowser* browser_;
    QStatusBar* statusBar_;
};

}  // namespace lumivo::app
