#pragma once
// The main window: toolbar, the page control 高级选择夹1 with its eleven pages, status bar and menus;
// the start-up sequence, the toolbar's page switching, and the shutdown.
//
// Later parts of the program add their behaviour through the handlers declared under "Handlers of the
// pages" (main_window_handlers.cpp wires them to the controls) and through pages(), which gives every
// named control of every page.
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTabWidget>
#include <QToolBar>

#include "app_context.h"
#include "chart/birth_chart.h"
#include "generation/generation_request.h"
#include "generation_char_setting.h"
#include "pages/mode_choice_page.h"
#include "pages/other_pages.h"
#include "pages/result_pages.h"
#include "reference_loader.h"
#include "skins/looks.h"

namespace lumivo::app {

class AboutWindow;
class GenerationCharWindow;  // generation
class GenerationController;  // generation
class PoetryBrowser;         // generation
class NameDetailWindow;      // analysis
class ArticleWindow;         // analysis
class CharLookupWindow;      // analysis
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

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(AppContext& context, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The creation handler: runs the start-up sequence and shows the window. False when another
    // instance of the program runs; the caller then ends the process silently with status 0.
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
    void setStatus(int image, const QString& text);
    QString statusText() const;
    int statusImage() const { return statusImage_; }

    const MainPages& pages() const { return pages_; }
    QTabWidget* pageControl() const { return pageControl_; }
    // Brings one of the pages of 高级选择夹1 to the front.
    void showResultPage(QWidget* page) { pageControl_->setCurrentWidget(page); }
    QToolBar* toolbar() const { return toolbar_; }
    // The menu item "模式选择", disabled with toolbar button 0 while a job runs.
    QAction* modeChoiceMenuItem() const { return modeChoiceMenuItem_; }
    AppContext& context() { return context_; }
    ReferenceLoader* referenceLoader() const { return loader_; }
    GenerationCharSetting& generationCharSetting() { return generationChars_; }

    // The family names with which the high-score and super-lucky lists were last started.
    QString lastHighScoreFamilyName;
    QString lastSuperLuckyFamilyName;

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
    void buildStatusBar();
    void buildMenus();
    void fillNamingDate();
    void warnIfSettingsCannotBeSaved();
    void keepDamagedSettings();  // a settings file read with damage: its copy, and the user told
    void openUserManual();
    void openAboutWindow();
    void showLoadFailure(const QString& message);

    // ---- Handlers of the pages, wired in main_window_handlers.cpp. Those whose behaviour belongs to
    // a later part of the program are empty until that part fills them in.
    void connectPageHandlers();
    void onModeChosen(int mode);                    // a mode radio button: its status hint
    void onStartNaming();                           // 按钮_起名
    void onGenerationCharMarker();                  // 标签_设置辈份
    void onHighScorePause();                        // 按钮_高分暂停
    void onHighScoreAgain();                        // 按钮_再生成一次
    void onHighScoreExport();                       // 按钮_高分导出
    void onPoetChosen();                            // 超级列表框_诗人列表
    void onPoemChosen();                            // 超级列表框_诗词残
    void onUsePoem();                               // 按钮2
    void onCheckAllChars();                         // 按钮3
    void onInvertChars();                           // 按钮6
    void onClearChars();                            // 按钮4
    void onPoetryGenerate();                        // 按钮_诗词起名
    void onSourcesGenerate();                       // 按钮_诗集生成
    void onSourcesExport();                         // 按钮_诗集导出
    void onCombinationGenerate();                   // 按钮_组合起名
    void onPetNameGenerate();                       // 按钮_起小名
    void onEnglishGenerate();                       // 按钮_英文起名
    void onEnglishNameDoubleClicked();              // 超级列表框_英文列表: read the name aloud
    void onBirthChartQuery();                       // 按钮_八字查询
    void queryBirthChart();                         // the chart of the chosen date (start-up step 6)
    void onScoreName();                             // 按钮_评分
    void onNameDoubleClicked(QTableView* list);     // the Chinese name lists: the detail window
    void onRecordsMenuRequested(const QPoint& at);  // right click on 超级列表框_记录列表
    void onDeleteRecord();                          // 删除记录
    void onSuperLuckyRowBox(int row);               // the four filter row boxes
    void onSuperLuckyGenerate();                    // 按钮_超吉生成
    void onSuperLuckyPause();                       // 按钮_超吉暂停
    void onSuperLuckyExport();                      // 按钮_超吉导出
    void onClassicAgain();                          // 按钮_经典生成
    void onClassicExport();                         // 按钮_经典导出
    void stopGenerationWorker();                    // shutdown step 1

    AppContext& context_;
    ReferenceLoader* loader_;
    MainPages pages_{};
    QToolBar* toolbar_ = nullptr;
    QTabWidget* pageControl_ = nullptr;
    QLabel* statusImageLabel_ = nullptr;
    QLabel* statusTextLabel_ = nullptr;
    int statusImage_ = -1;
    QAction* modeChoiceMenuItem_ = nullptr;
    QPointer<AboutWindow> aboutWindow_;  // deletes itself when closed
    SkinCounter skinCounter_;
    int currentLook_ = 0;
    GenerationCharSetting generationChars_;
    QString webAddress_;
    bool shutDown_ = false;

    // ---- chart: the birth-chart page and the reading aloud of English names
  public:
    // Reads the English names aloud; its player is 媒体播放1. Tests give it recorders to play and speak.
    NamePronouncer& pronouncer() const { return *pronouncer_; }

  private:
    void setUpReadAloud();   // the pronouncer and the English page's hint, as the window is built
    ChartState chartState_;  // what the chart page holds from one query to the next
    NamePronouncer* pronouncer_ = nullptr;
    // ---- end chart

    // ---- generation: the naming jobs and their pages, export, the generation character, the poetry source
  private:
    void setUpGeneration();  // the job's window side and the poetry source, as the window is built
    // False, after telling the user, when a typed family name is not one or two Chinese characters.
    bool familyNameAccepted();
    lumivo::GenerationRequest generationRequest(lumivo::NamingMode mode) const;
    void startGeneration(lumivo::NamingMode mode);
    void togglePause(lumivo::NamingMode mode, QPushButton* pause, QPushButton* exportButton);
    // Writes an export file into the data folder and opens it; a failed write is told with its place.
    void writeExport(const QString& fileName, const std::string& bytes);
    GenerationController* generation_ = nullptr;
    PoetryBrowser* poetry_ = nullptr;
    QPointer<GenerationCharWindow> generationCharWindow_;
    // ---- end generation

    // ---- analysis: the name detail window, the records list, the scoring page and the reading room
  private:
    void setUpAnalysis();  // the reading room's windows and the family name kept with generated rows
    // Builds the pages of a name (report, characters, family name) and shows them in the detail window.
    void openNameDetail(const QString& caption, const QString& familyName, const QString& givenName);
    void showArticleCategory(const QString& tableWord, const QString& category);
    void openCharLookup();
    QPointer<NameDetailWindow> nameDetailWindow_;
    QPointer<ArticleWindow> articleWindow_;
    QPointer<CharLookupWindow> charLookupWindow_;
    // ---- end analysis
};

}  // namespace lumivo::app
