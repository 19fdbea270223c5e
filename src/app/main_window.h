#pragma once
// The main window: toolbar, the page control 高级选择夹1 with its eleven pages, status bar and menus;
// the start-up sequence, the routing between the pages (the toolbar, the menu, 开始起名), the detail
// window with the records list, and the shutdown. Each page owns its controls and what they do
// (pages/); the naming modes, their requests and what a job shows go through the mode table.
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTabWidget>
#include <QToolBar>
#include <memory>
#include <vector>

#include "app_context.h"
#include "generation/generation_request.h"
#include "generation/generation_sink.h"
#include "generation/mode_controls.h"
#include "generation_char_setting.h"
#include "mode_table.h"
#include "name_list_model.h"
#include "pages/birth_chart_page.h"
#include "pages/classic_page.h"
#include "pages/combination_page.h"
#include "pages/english_name_page.h"
#include "pages/high_score_page.h"
#include "pages/mode_choice_page.h"
#include "pages/page_host.h"
#include "pages/pet_name_page.h"
#include "pages/poetry_page.h"
#include "pages/records_page.h"
#include "pages/scoring_page.h"
#include "pages/super_lucky_page.h"
#include "reference_loader.h"
#include "skins/looks.h"

namespace lumivo::app {

class AboutWindow;
class ArticleWindow;
class CharLookupWindow;
class GenerationController;
class NameDetailWindow;
class NamePronouncer;

// Pages of 高级选择夹1 by index.
enum PageIndex {
    kPageModeChoice = 0,
    kPageHighScore = 1,
    kPagePoetry = 2,
    kPageCombination = 3,
    kPagePetName = 4,
    kPageEnglishName = 5,
    kPageBirthChart = 6,
    kPageScoring = 7,
    kPageRecords = 8,
    kPageSuperLucky = 9,
    kPageClassic = 10,
};

struct MainPages {
    ModeChoicePage* modeChoice;
    HighScorePage* highScore;
    PoetryPage* poetry;
    CombinationPage* combination;
    PetNamePage* petName;
    EnglishNamePage* englishName;
    BirthChartPage* birthChart;
    ScoringPage* scoring;
    RecordsPage* records;
    SuperLuckyPage* superLucky;
    ClassicPage* classic;
};

class MainWindow : public QMainWindow, public PageHost {
    Q_OBJECT
  public:
    explicit MainWindow(AppContext& context, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The creation handler: runs the start-up sequence and shows the window. False when another
    // instance of the program runs (its window is asked to come to the front); the caller then ends
    // the process silently with status 0.
    bool onMainWindowCreated();
    // The toolbar's click handler, by the index of the clicked item (buttons at 0, 2, 4, 6, 8).
    void onToolbarButton(int index);
    // The shutdown: stops the workers, closes the store, writes the settings, ends the event loop with
    // status 0. Runs once, whether the window is closed or "退出程序" is chosen.
    void onMainWindowDestroyed();

    // "更换皮肤": the next look by the skin counter.
    void nextSkin();
    int currentLook() const { return currentLook_; }
    int skinCounter() const { return skinCounter_.value(); }

    // The status bar's one text field with its image (an index into the status images).
    // An image below 0 shows none.
    void setStatus(int image, const QString& text) override;
    QString statusText() const;
    int statusImage() const { return statusImage_; }

    const MainPages& pages() const { return pages_; }
    QTabWidget* pageControl() const { return pageControl_; }
    QToolBar* toolbar() const { return toolbar_; }
    // The menu item "模式选择", disabled with toolbar button 0 while a job runs.
    QAction* modeChoiceMenuItem() const { return modeChoiceMenuItem_; }
    ReferenceLoader* referenceLoader() const { return loader_; }
    const GenerationCharSetting& generationCharSetting() const {
        return pages_.modeChoice->generationChars();
    }
    // Reads the English names aloud.
    NamePronouncer& pronouncer() const { return pages_.englishName->pronouncer(); }

    // ---- PageHost
    AppContext& context() override { return context_; }
    GenerationController& generation() override { return *generation_; }
    const ModeChoicePage& modeChoice() const override { return *pages_.modeChoice; }
    ModeTable& modes() override { return *modes_; }
    bool familyNameAccepted() override;
    void setModeChoiceButtonEnabled(bool enabled) override;
    void writeExport(const QString& fileName, const std::string& bytes) override;
    void openNameOfRow(const NameListModel& list, int row, bool generated) override;
    void openGeneratedName(const QString& familyName, const QString& givenName) override;
    std::string chosenFavour() const override;
    bool setChosenFavour(const std::string& favour) override;

    // The settings file: read once into the controls and the records list (start-up step 9), written
    // from them whenever the records list changes, at the shutdown and when the desktop session asks;
    // saveSettings is false when the file could not be written.
    void loadSettings();
    bool saveSettings();

  Q_SIGNALS:
    // Toolbar button 8 and the menu item "新华字典": the character lookup window opens here.
    void charLookupRequested();
    // One of the 45 article menu items: the table word (育儿百科 or 算命风水) and the category.
    void articleCategoryRequested(const QString& tableWord, const QString& category);
    // The settings could not be saved; `where` names the file and the reason.
    void settingsNotSaved(const QString& where);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildToolbar();
    void buildPages();
    void buildModeTable();
    void buildStatusBar();
    void buildMenus();
    void warnIfSettingsCannotBeSaved();
    void keepDamagedSettings();  // a settings file read with damage: its copy, and the user told
    void openUserManual();
    void openAboutWindow();
    void showLoadFailure(const QString& message);
    void comeForward();  // a second start asked for the window

    void onStartNaming();         // 按钮_起名: the chosen mode's page, and its job where it starts one
    void stopGenerationWorker();  // shutdown step 1
    // Builds the pages of a name (report, characters, family name) and shows them in the detail window;
    // the score is the report's. `citedPoem`: the poem the name was made from, cited first in its 出处
    // (0 for none).
    lumivo::NameScore openNameDetail(const QString& caption, const QString& familyName,
                                     const QString& givenName, int32_t citedPoem = 0);
    void showArticleCategory(const QString& tableWord, const QString& category);
    void openCharLookup();

    AppContext& context_;
    ReferenceLoader* loader_;
    MainPages pages_{};
    std::unique_ptr<ModeTable> modes_;
    // The pages whose inputs the settings file keeps, in the order they are read.
    std::vector<KeptInputs*> keptInputs_;
    QToolBar* toolbar_ = nullptr;
    QTabWidget* pageControl_ = nullptr;
    QLabel* statusImageLabel_ = nullptr;
    QLabel* statusTextLabel_ = nullptr;
    int statusImage_ = -1;
    QAction* modeChoiceButton_ = nullptr;
    QAction* modeChoiceMenuItem_ = nullptr;
    QPointer<AboutWindow> aboutWindow_;  // deletes itself when closed
    SkinCounter skinCounter_;
    int currentLook_ = 0;
    QString webAddress_;
    bool shutDown_ = false;
    GenerationController* generation_ = nullptr;
    QPointer<NameDetailWindow> nameDetailWindow_;
    QPointer<ArticleWindow> articleWindow_;
    QPointer<CharLookupWindow> charLookupWindow_;
};

}  // namespace lumivo::app
