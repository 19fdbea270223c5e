#pragma once
// 文章阅读窗口: the titles of one article category on the left, the chosen article on the right.
#include <QStatusBar>
#include <QTableView>
#include <QTextBrowser>
#include <QToolBar>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "app_context.h"
#include "reading/articles.h"
#include "text_list_model.h"

class QFrame;

namespace lumivo::app {

class ArticleWindow : public QWidget {
    Q_OBJECT
  public:
    // A window of the owner that destroys itself when closed.
    ArticleWindow(AppContext& context, QWidget* owner);

    // Lists the category's titles (table word 育儿百科 or 算命风水), captions the window with the
    // category and shows the first article. Another word leaves the window as it is.
    void showArticleCategory(const QString& tableWord, const QString& category);
    // Shows the article of the current row.
    void showSelectedArticle();

    QTableView* list() const { return list_; }  // 超级列表框_文章阅读
    TextListModel* titles() const { return titles_; }
    QTextBrowser* browser() const { return browser_; }  // 网页浏览框1
    QToolBar* toolbar() const { return toolbar_; }
    QString tableWord() const { return tableWord_; }

    // The toolbar's click handler by item index: 0 the first article, 2 the one before, 4 the one
    // after, 8 prints the page, 10 closes the window.
    void onToolbarButton(int index);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void selectRow(int row);
    void updateNavigation();

    AppContext& context_;
    QToolBar* toolbar_;
    QFrame* rule_;
    QTableView* list_;
    TextListModel* titles_;
    QTextBrowser* browser_;
    QStatusBar* statusBar_;
    QString tableWord_;
    std::optional<ArticleTable> table_;
    std::vector<std::string> titleBytes_;  // the titles as the store gave them (GBK), one per row
    bool filling_ = false;
};

}  // namespace lumivo::app
