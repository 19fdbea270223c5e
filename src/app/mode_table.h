#pragma once
// The naming modes as the window shows them, in one table: for each mode its page, the list its job
// fills, and what 开始起名 and its job's events do there (the buttons a job turns on and off are in
// generation/mode_controls.h). The first page's 开始起名, a page's request and the generation
// controller all go through it; a new mode is a row here and the mode's own page.
#include <QAction>
#include <QTabWidget>
#include <optional>
#include <vector>

#include "generation/generation_request.h"
#include "generation/generation_sink.h"
#include "generation/job_view.h"

namespace lumivo::app {

class GenerationController;
class ModeChoicePage;
class ModePage;
class PageHost;

class ModeTable : public JobView {
  public:
    struct Row {
        lumivo::NamingMode mode;
        ModePage* page;
        int pageIndex;                   // in 高级选择夹1
        std::optional<ResultList> list;  // the Chinese name list its job fills
        bool frontOnChoice = true;       // 开始起名 brings the page up before the page acts
    };

    // `window` owns the pages and is where dialogs stand; `host` takes the status bar's texts.
    ModeTable(QWidget& window, QTabWidget& pageControl, ModeChoicePage& modeChoice, PageHost& host);

    // Built once by the window: the rows, then the controls the table reaches beyond the pages.
    void add(const Row& row);
    void setModeChoiceActions(QAction* button, QAction* menuItem);
    void setGeneration(GenerationController* generation) { generation_ = generation; }
    // 排除谐音不雅、字义不佳的名字 is one choice: ticking it on any page ticks it on all of them.
    void joinAvoidUnfitBoxes();

    const std::vector<Row>& rows() const { return rows_; }
    const Row* rowOf(lumivo::NamingMode mode) const;

    // 开始起名 with `mode` checked and a family name accepted.
    void startFromModeChoice(lumivo::NamingMode mode);
    // What a job of `mode` takes: the first page's inputs and the mode's own page's.
    GenerationRequest request(lumivo::NamingMode mode) const;
    // Runs a job on `request`.
    void start(const GenerationRequest& request);
    // The status bar speaks of the page in front: the first page and a mode's result page show the
    // hint of their mode, the other pages nothing.
    void showStatusOfPage(int pageIndex);

    // ---- JobView
    QWidget* dialogOwner() const override { return &window_; }
    NameListModel* listOf(ResultList list) const override;
    void appendEnglishRows(const QList<QStringList>& rows) override;
    void showClassicNames(const QString& text, const QString& familyName) override;
    void modeStarted(lumivo::NamingMode mode) override;
    void setJobControlEnabled(JobControl control, bool enabled) override;
    void resetPauseButtons() override;
    void flushLists() override;

  private:
    QWidget& window_;
    QTabWidget& pageControl_;
    ModeChoicePage& modeChoice_;
    PageHost& host_;
    GenerationController* generation_ = nullptr;
    QAction* modeChoiceButton_ = nullptr;
    QAction* modeChoiceMenuItem_ = nullptr;
    std::vector<Row> rows_;
    std::vector<ModePage*> pages_;  // each page once, in the order of the rows
};

}  // namespace lumivo::app
