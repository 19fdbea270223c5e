#pragma once
// Page 2, 诗词起名, with its own page control 高级选择夹2: 选取诗词 (a poet and one of the poet's
// poems), 诗词取名 (the poem's characters to be used) and 生成名字 (the names).
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QWidget>

#include "generation/generation_request.h"
#include "pages/mode_page.h"

namespace lumivo::app {

class NameListModel;
class ShortlistPanel;
class TextListModel;
class PageHost;
class PoetryBrowser;

class PoetryPage : public QWidget, public ModePage {
    Q_OBJECT
  public:
    explicit PoetryPage(PageHost& host, QWidget* parent = nullptr);

    NameListModel* names() const { return names_; }
    NameListModel* sourceNames() const { return sourceNames_; }
    ShortlistPanel* shortlist() const { return shortlist_; }
    ShortlistPanel* sourceShortlist() const { return sourceShortlist_; }
    // 开始起名 with this mode: every poet listed, the first step shown.
    void startFromModeChoice() override;
    NameListModel* listOf(ResultList list) const override;
    // A poem's names go to the step 生成名字, a search of the classics to 从诗集中找名字.
    void jobStarted(lumivo::NamingMode mode) override;
    // The job has begun: its names are shown on the step 生成名字.
    void showResults();
    // A search of the classics has begun: its names are shown on the step 从诗集中找名字.
    void showSources();
    void fillRequest(GenerationRequest& request) const override;

  private:
    friend class PoetryBrowser;  // fills the lists, the poem and the character grid of this page

    void onUsePoem();          // 按钮2
    void onGenerate();         // 按钮_诗词起名
    void onSourcesGenerate();  // 按钮_诗集生成
    void onSourcesExport();    // 按钮_诗集导出

    PageHost& host_;
    QTabWidget* steps_;  // 高级选择夹2
    // 选取诗词
    QTableView* poetList_;  // 超级列表框_诗人列表: 编号 诗人
    TextListModel* poets_;
    QTableView* poemList_;  // 超级列表框_诗词残: 编号 诗词标题
    TextListModel* poems_;
    QLineEdit* poetFilter_;       // 编辑框_诗人筛选: part of a poet's name narrows the poet list
    QLineEdit* poemFilter_;       // 编辑框_诗词筛选: part of a title narrows the poem list
    QTextBrowser* poemView_;      // 网页浏览框1
    QPushButton* usePoemButton_;  // 按钮2 "使用此诗词"
    // 诗词取名
    QGroupBox* charGroup_;         // 分组框_诗词字符
    QWidget* charArea_;            // inside the group: the parent of the character boxes (it scrolls)
    QCheckBox* templateBox_;       // 选择框1 "国", never shown
    QPushButton* checkAllButton_;  // 按钮3 "全选"
    QPushButton* invertButton_;    // 按钮6 "反选"
    QPushButton* clearButton_;     // 按钮4 "全清"
    QPushButton* generateButton_;  // 按钮_诗词起名 "生成"
    // 生成名字
    QTableView* list_;                           // 超级列表框_诗名列表
    ShortlistPanel* shortlist_ = nullptr;        // 精选 of the poem's names
    ShortlistPanel* sourceShortlist_ = nullptr;  // 精选 of the names found in the classics
    NameListModel* names_;
    // 从诗集中找名字: names whose two characters stand in one line of a whole collection
    QComboBox* collection_;  // 组合框_诗集: 诗经 楚辞 唐诗 宋词 论语 孟子 唐诗三百首 千家诗 宋诗 全部
    QPushButton* sourceGenerateButton_;  // 按钮_诗集生成 "生成"
    QPushButton* sourceExportButton_;    // 按钮_诗集导出 "导出"
    QTableView* sourceList_;             // 超级列表框_出处列表: the eight columns and 出处
    NameListModel* sourceNames_;

    PoetryBrowser* browser_;
};

}  // namespace lumivo::app
