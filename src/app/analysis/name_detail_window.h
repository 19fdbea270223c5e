#pragma once
// 姓名详细解释: the analysis of one name on six pages: the report (page 0), one page per character of
// the name (pages 1 to 4) and the origin of the family name (page 5). Each page shows its page file,
// loaded when the page is chosen.
#include <QList>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QWidget>
#include <array>
#include <string>

#include "analysis/page_view.h"

class QFrame;

namespace lumivo::app {

class NameDetailWindow : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kPageCount = 6;

    struct CharacterPage {
        QString character;
        WrittenPage page;
    };

    // A window of the owner that destroys itself when closed (also by Esc).
    explicit NameDetailWindow(QWidget* owner);

    // Shows a name: `name` before the caption, the report on page 0 at once, the characters on pages 1
    // to 4 (at most four; pages without a character are disabled and their tabs hidden) and the family-name
    // page on page 5.
    void showName(const QString& name, const WrittenPage& report, const QList<CharacterPage>& characters,
                  const WrittenPage& surnamePage);

    // The report as 导出 writes it (GBK, headed by the name) and the file name it suggests (张子衿).
    void setReportForSharing(std::string gbkPage, const QString& fileBase);

    QTabWidget* pageControl() const { return pages_; }  // 高级选择夹1
    QTextBrowser* browser(int page) const { return browsers_[static_cast<size_t>(page)]; }
    QToolBar* toolbar() const { return toolbar_; }

    // The toolbar's click handler by item index: 6 exports the report as PDF or picture, 8 prints the
    // shown page, 10 closes the window.
    void onToolbarButton(int index);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void onPageChanged(int page);
    void setPageShown(int page, bool shown);

    QToolBar* toolbar_;
    QFrame* rule_;
    QTabWidget* pages_;
    std::array<QTextBrowser*, kPageCount> browsers_{};
    std::array<WrittenPage, kPageCount> files_;
    QStatusBar* statusBar_;
    std::string sharedReport_;
    QString exportFileBase_;
};

}  // namespace lumivo::app
