// The naming jobs driven through the main window: 开始起名, the modes' generate, pause and export
// buttons, the super-lucky filter rows, the generation-character window and the messages a job waits for.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolBar>
#include <filesystem>
#include <fstream>

#include "analysis/name_detail_window.h"
#include "app_test_support.h"
#include "gbk_text.h"
#include "generation/export.h"
#include "generation/generation_char_window.h"
#include "generation/generation_controller.h"
#include "generation/name_row_text.h"
#include "generation/wait_window.h"
#include "name_list_view.h"
#include "shell_open.h"
#include "text/gbk.h"

namespace lumivo::app::testing {
namespace {

namespace fs = std::filesystem;

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Presses `button` the moment it becomes enabled: a job enables its pause button with its first
// row, and the test wants the job paused while it still has names to go.
class PressWhenEnabled : public QObject {
  public:
    explicit PressWhenEnabled(QPushButton* button) : button_(button) { button->installEventFilter(this); }
    bool pressed() const { return pressed_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == button_ && event->type() == QEvent::EnabledChange && button_->isEnabled() &&
            !pressed_) {
            pressed_ = true;
            button_->click();
        }
        return false;
    }

  private:
    QPushButton* button_;
    bool pressed_ = false;
};

class GenerationTest : public AppTest {
  protected:
    void TearDown() override { setShellOpener({}); }

    // A window over a data file whose characters cover the built-in lists, loaded and ready.
    MainWindow& openReady() {
        lumivo::testing::writeFixtureDb(dataFile(), {.builtinChars = true});
        MainWindow& w = openWindow();
        QSignalSpy loaded(w.referenceLoader(), &ReferenceLoader::finished);
        EXPECT_TRUE(loaded.wait(20000));
        setShellOpener([this](const QUrl& url) {
            opened.append(url.toLocalFile());
            return true;
        });
        return w;
    }

    GenerationController* jobs() {
        return window().findChild<GenerationController*>(QStringLiteral("生成任务"));
    }
    QPushButton* button(const char* name) { return control<QPushButton>(u(name)); }
    NameListModel* list(const char* name) { return nameListModel(control<QTableView>(u(name))); }
    QAction* modeChoiceButton() { return window().toolbar()->actions().at(0); }

    void setInputs(const char* family, const char* mode, const char* length = "二字",
                   const char* sex = "男") {
        control<QLineEdit>(u("编辑框_姓氏"))->setText(u(family));
        control<QComboBox>(u("组合框_名字个数"))->setCurrentText(u(length));
        control<QComboBox>(u("组合框_性别"))->setCurrentText(u(sex));
        control<QRadioButton>(u(mode))->click();
    }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    // Runs `start` and waits until the job it started has shown everything.
    bool runJob(const std::function<void()>& start) {
        QSignalSpy finished(jobs(), &GenerationController::jobFinished);
        start();
        return finished.wait(60000);
    }

    QList<QStringList> rowsOf(const NameListModel* model) {
        QList<QStringList> rows;
        for (int r = 0; r < model->rowCount(); ++r) rows.append(model->row(r));
        return rows;
    }

    // Scores high to low and 编号 1, 2, 3 ... in the shown order.
    void expectSortedAndNumbered(const NameListModel* model) {
        for (int r = 0; r < model->rowCount(); ++r) {
            EXPECT_EQ(model->cell(r, 0), QString::number(r + 1)) << r;
            EXPECT_EQ(model->cell(r, 7).toInt(), model->sortValue(r)) << r;
            if (r > 0) {
                EXPECT_GE(model->sortValue(r - 1), model->sortValue(r)) << r;
            }
        }
    }

    QMessageBox* waitForMessage() {
        QMessageBox* found = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                if (!messageBoxes().isEmpty()) found = messageBoxes().first();
                return found != nullptr;
            },
            20000);
        return found;
    }

    fs::path runData() const { return dir() / "run" / "data"; }

    QStringList opened;
};

TEST_F(GenerationTest, AHighScoreRunListsScoredNamesBestFirstAndNumbered) {
    MainWindow& w = openReady();
    setInputs("张", "单选框_高分起名");
    ASSERT_TRUE(runJob([&] { click("按钮_起名"); }));

    EXPECT_EQ(w.pageControl()->currentIndex(), kPageHighScore);
    const NameListModel* names = list("超级列表框_高分起名");
    ASSERT_GT(names->rowCount(), 0);
    EXPECT_LE(names->rowCount(), 10000);
    expectSortedAndNumbered(names);
    for (int r = 0; r < names->rowCount(); ++r) {
        const QString name = names->cell(r, 1);
        EXPECT_GE(names->sortValue(r), 90) << r;
        ASSERT_EQ(name.size(), 3) << r;
        EXPECT_TRUE(name.startsWith(u("张"))) << r;
        EXPECT_FALSE(name.mid(1).contains(u("张"))) << r;  // names holding the family name are skipped
        EXPECT_EQ(names->familyName(r), u("张")) << r;
    }
    // The end of the run: everything usable again but 暂停, which has nothing left to hold; the wait
    // window gone.
    EXPECT_FALSE(button("按钮_高分暂停")->isEnabled());
    EXPECT_EQ(button("按钮_高分暂停")->text(), u("暂停"));
    EXPECT_TRUE(button("按钮_再生成一次")->isEnabled());
    EXPECT_TRUE(button("按钮_高分导出")->isEnabled());
    EXPECT_TRUE(modeChoiceButton()->isEnabled());
    EXPECT_TRUE(w.modeChoiceMenuItem()->isEnabled());
    ASSERT_NE(jobs()->waitWindow(), nullptr);  // it was shown
    EXPECT_FALSE(jobs()->waitWindow()->isVisible());
    EXPECT_EQ(jobs()->waitWindow()->windowTitle(), u("请稍等"));
    EXPECT_EQ(jobs()->waitWindow()->text->text(), u("正在生成,请稍等一下......"));
}

TEST_F(GenerationTest, EachScoredModeRemembersTheFamilyNameItsListWasMadeFor) {
    MainWindow& w = openReady();
    setInputs("张", "单选框_高分起名");
    ASSERT_TRUE(runJob([&] { click("按钮_起名"); }));
    const QList<QStringList> first = rowsOf(list("超级列表框_高分起名"));

    // Same family name: the page comes back with the same list and no job starts.
    modeChoiceButton()->trigger();
    click("按钮_起名");
    EXPECT_EQ(w.pageControl()->currentIndex(), kPageHighScore);
    EXPECT_FALSE(jobs()->isRunning());
    EXPECT_EQ(rowsOf(list("超级列表框_高分起名")), first);

    // 超吉起名 with 王 only prepares its page; 高分起名 with 王 then makes a new list.
    modeChoiceButton()->trigger();
    setInputs("王", "单选框_超吉起名");
    click("按钮_起名");
    EXPECT_EQ(w.pageControl()->currentIndex(), kPageSuperLucky);
    EXPECT_FALSE(jobs()->isRunning());
    EXPECT_EQ(list("超级列表框_超吉起名")->rowCount(), 0);
    modeChoiceButton()->trigger();
    control<QRadioButton>(u("单选框_高分起名"))->click();
    ASSERT_TRUE(runJob([&] { click("按钮_起名"); }));
    const NameListModel* names = list("超级列表框_高分起名");
    ASSERT_GT(names->rowCount(), 0);
    for (int r = 0; r < names->rowCount(); ++r) EXPECT_TRUE(names->cell(r, 1).startsWith(u("王"))) << r;
}

// 开始起名 makes the list again whenever something that shapes it changed: the name length, the sex.
TEST_F(GenerationTest, AChangedInputMakesTheListAgain) {
    MainWindow& w = openReady();
    setInputs("张", "单选框_高分起名", "一字");
    QSignalSpy first(jobs(), &GenerationController::jobFinished);
    click("按钮_起名");
    QMessageBox* lowered = waitForMessage();  // one-character names are scored lower: the job says so
    ASSERT_NE(lowered, nullptr);
    lowered->close();
    ASSERT_TRUE(first.wait(60000));
    const NameListModel* names = list("超级列表框_高分起名");
    ASSERT_GT(names->rowCount(), 0);
    EXPECT_EQ(names->cell(0, NameColumn::Name).size(), 2);

    modeChoiceButton()->trigger();
    control<QComboBox>(u("组合框_名字个数"))->setCurrentText(u("二字"));
    ASSERT_TRUE(runJob([&] { click("按钮_起名"); }));
    ASSERT_GT(names->rowCount(), 0);
    for (int r = 0; r < names->rowCount(); ++r) ASSERT_EQ(names->cell(r, NameColumn::Name).size(), 3) << r;

    modeChoiceButton()->trigger();
    control<QComboBox>(u("组合框_性别"))->setCurrentText(u("女"));
    click("按钮_起名");
    EXPECT_TRUE(jobs()->isRunning());  // a new list for a girl
    QSignalSpy finished(jobs(), &GenerationController::jobFinished);
    ASSERT_TRUE(finished.wait(60000));

    // Nothing changed: the list stays.
    modeChoiceButton()->trigger();
    click("按钮_起名");
    EXPECT_FALSE(jobs()->isRunning());
    EXPECT_EQ(w.pageControl()->currentIndex(), kPageHighScore);
}

// 暂停 works only on a run; a finished list keeps 暂停 shut and 导出 open, and 生成 starts at 暂停.
TEST_F(GenerationTest, PauseIsLiveOnlyWhileARunCanBeHeld) {
    openReady();
    setInputs("张", "单选框_超吉起名");
    click("按钮_起名");
    QPushButton* pause = button("按钮_超吉暂停");
    QPushButton* exportButton = button("按钮_超吉导出");
    EXPECT_FALSE(pause->isEnabled());  // no run yet

    PressWhenEnabled pauser(pause);
    click("按钮_超吉生成");
    QTRY_VERIFY_WITH_TIMEOUT(pauser.pressed(), 30000);
    ASSERT_TRUE(jobs()->isPaused());
    EXPECT_EQ(pause->text(), u("继续"));
    ASSERT_TRUE(runJob([&] { QTest::mouseClick(pause, Qt::LeftButton); }));
    // The run has ended: 暂停 is shut and reads 暂停, 导出 is open for the list.
    EXPECT_EQ(pause->text(), u("暂停"));
    EXPECT_FALSE(pause->isEnabled());
    EXPECT_TRUE(exportButton->isEnabled());
    QTest::mouseClick(pause, Qt::LeftButton);  // shut: nothing happens
    EXPECT_EQ(pause->text(), u("暂停"));
    EXPECT_TRUE(exportButton->isEnabled());

    // The next run starts at 暂停 and can be held again.
    PressWhenEnabled again(pause);
    click("按钮_超吉生成");
    QTRY_VERIFY_WITH_TIMEOUT(again.pressed(), 30000);
    EXPECT_EQ(pause->text(), u("继续"));
    ASSERT_TRUE(runJob([&] { QTest::mouseClick(pause, Qt::LeftButton); }));
    EXPECT_FALSE(pause->isEnabled());
}

TEST_F(GenerationTest, ABadFamilyNameIsToldAndStartsNothing) {
    MainWindow& w = openReady();
    const struct {
        const char* family;
        const char* message;
    } cases[] = {
        {"", "请输入姓氏!"},
        {"欧阳修", "姓氏应为一个或两个汉字,请重新输入!"},
        {"Li", "姓氏应为一个或两个汉字,请重新输入!"},
        {"张1", "姓氏应为一个或两个汉字,请重新输入!"},
        {"张 三", "姓氏应为一个或两个汉字,请重新输入!"},
    };
    for (const auto& c : cases) {
        setInputs(c.family, "单选框_高分起名");
        click("按钮_起名");
        QMessageBox* box = waitForMessage();
        ASSERT_NE(box, nullptr) << c.family;
        EXPECT_EQ(box->text(), u(c.message)) << c.family;
        EXPECT_EQ(box->windowTitle(), u("提示"));
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        EXPECT_FALSE(jobs()->isRunning()) << c.family;
        EXPECT_EQ(w.pageControl()->currentIndex(), kPageModeChoice) << c.family;
        box->close();
        QTRY_VERIFY(messageBoxes().isEmpty());
    }
}

TEST_F(GenerationTest, PausingTurnsTheCaptionOpensExportAndAPausedListExportsItsBlankRow) {
    MainWindow& w = openReady();
    setInputs("张", "单选框_超吉起名");
    click("按钮_起名");
    QPushButton* pause = button("按钮_超吉暂停");
    QPushButton* exportButton = button("按钮_超吉导出");
    PressWhenEnabled pauser(pause);
    QSignalSpy finished(jobs(), &GenerationController::jobFinished);
    click("按钮_超吉生成");
    QTRY_VERIFY_WITH_TIMEOUT(pauser.pressed(), 30000);
    ASSERT_TRUE(jobs()->isPaused()) << "the job ended before its first row was shown";

    EXPECT_EQ(pause->text(), u("继续"));
    EXPECT_TRUE(exportButton->isEnabled());
    EXPECT_TRUE(modeChoiceButton()->isEnabled());
    EXPECT_FALSE(w.modeChoiceMenuItem()->isEnabled());

    // The rows listed so far, then the one blank row of a list that is still being filled.
    const NameListModel* names = list("超级列表框_超吉起名");
    std::vector<NameCandidate> shown;
    for (int r = 0; r < names->rowCount(); ++r) {
        NameCells cells;
        for (int c = 0; c < kNameColumnCount; ++c) cells[static_cast<size_t>(c)] = toGbk(names->cell(r, c));
        shown.push_back(storedNameCandidate(cells));
    }
    exportButton->click();  // at once: the rows read above are the rows exported
    const fs::path file = runData() / "100NameList.txt";
    const std::string text = readFile(file);
    EXPECT_EQ(text, nameListFileText(shown, true));
    EXPECT_TRUE(text.ends_with("\r\n" + std::string(7 * 4, ' ') + "\r\n"));
    EXPECT_EQ(opened, QStringList{QString::fromStdString(file.string())});
    // The status bar says where the list went; a desktop that cannot open it gets a message naming it.
    EXPECT_EQ(w.statusText(),
              u("已导出到 ") + QString::fromStdString(file.string()) + u("（GBK 编码的文本文件）"));
    setShellOpener([](const QUrl&) { return false; });
    exportButton->click();
    QMessageBox* told = waitForMessage();
    ASSERT_NE(told, nullptr);
    EXPECT_TRUE(told->text().contains(QString::fromStdString(file.string())));
    EXPECT_TRUE(told->text().contains(u("GBK")));
    told->close();

    QTest::mouseClick(pause, Qt::LeftButton);
    EXPECT_EQ(pause->text(), u("暂停"));
    EXPECT_FALSE(exportButton->isEnabled());
    EXPECT_FALSE(modeChoiceButton()->isEnabled());
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_TRUE(exportButton->isEnabled());
    EXPECT_TRUE(button("按钮_超吉生成")->isEnabled());
    expectSortedAndNumbered(names);
}

TEST_F(GenerationTest, ANewStartCancelsAPausedJobAndNoneOfItsRowsLandAfterwards) {
    MainWindow& w = openReady();
    setInputs("张", "单选框_超吉起名");
    click("按钮_起名");
    PressWhenEnabled pauser(button("按钮_超吉暂停"));
    click("按钮_超吉生成");
    QTRY_VERIFY_WITH_TIMEOUT(pauser.pressed(), 30000);
    ASSERT_TRUE(jobs()->isPaused());

    // Through the mode choice to a high-score run: the paused job is cancelled, not resumed.
    modeChoiceButton()->trigger();
    ASSERT_EQ(w.pageControl()->currentIndex(), kPageModeChoice);
    setInputs("王", "单选框_高分起名");
    const NameListModel* superLucky = list("超级列表框_超吉起名");
    ASSERT_TRUE(runJob([&] { click("按钮_起名"); }));
    const int kept = superLucky->rowCount();
    QCoreApplication::processEvents();
    EXPECT_EQ(superLucky->rowCount(), kept);
    // The cancelled mode's buttons are usable again.
    EXPECT_EQ(button("按钮_超吉暂停")->text(), u("暂停"));
    EXPECT_TRUE(button("按钮_超吉生成")->isEnabled());
    EXPECT_TRUE(button("按钮_超吉导出")->isEnabled());
    const NameListModel* names = list("超级列表框_高分起名");
    ASSERT_GT(names->rowCount(), 0);
    for (int r = 0; r < names->rowCount(); ++r) EXPECT_TRUE(names->cell(r, 1).startsWith(u("王"))) << r;
}

TEST_F(GenerationTest, ARestartOfThePausedModeEmptiesItsListForTheNewJobOnly) {
    MainWindow& w = openReady();
    setInputs("张", "单选框_超吉起名");
    click("按钮_起名");
    PressWhenEnabled pauser(button("按钮_超吉暂停"));
    click("按钮_超吉生成");
    QTRY_VERIFY_WITH_TIMEOUT(pauser.pressed(), 30000);
    ASSERT_TRUE(jobs()->isPaused());
    modeChoiceButton()->trigger();
    setInputs("王", "单选框_超吉起名");
    click("按钮_起名");  // a new family name: the list is emptied and the paused job cancelled
    EXPECT_FALSE(jobs()->isRunning());
    EXPECT_EQ(w.pageControl()->currentIndex(), kPageSuperLucky);
    ASSERT_TRUE(runJob([&] { click("按钮_超吉生成"); }));
    const NameListModel* names = list("超级列表框_超吉起名");
    ASSERT_GT(names->rowCount(), 0);
    for (int r = 0; r < names->rowCount(); ++r) ASSERT_TRUE(names->cell(r, 1).startsWith(u("王"))) << r;
    expectSortedAndNumbered(names);
}

TEST_F(GenerationTest, ExportsWriteTheListsAndTheClassicTextAsGbkAndOpenThem) {
    openReady();
    setInputs("张", "单选框_高分起名");
    ASSERT_TRUE(runJob([&] { click("按钮_起名"); }));
    click("按钮_高分导出");
    const std::string text = readFile(runData() / "NameList.txt");
    const NameListModel* names = list("超级列表框_高分起名");
    std::string expected = gbk("编号    姓名    简体笔划    繁体笔划    五行    五格    三才    评分\r\n");
    for (int r = 0; r < names->rowCount(); ++r)
        expected += toGbk(names->row(r).join(QStringLiteral("    "))) + "\r\n";
    EXPECT_EQ(text, expected);

    // 经典起名 with one-character names: the gaps and empty lines of the shown text, CR LF in the file.
    modeChoiceButton()->trigger();
    setInputs("欧阳", "单选框_经典起名", "一字", "女");
    ASSERT_TRUE(runJob([&] { click("按钮_起名"); }));
    click("按钮_经典导出");
    const std::string classic = readFile(runData() / "ClassNameList.txt");
    QString shown = control<QPlainTextEdit>(u("编辑框_经典名字"))->toPlainText();
    EXPECT_EQ(classic, toGbk(shown.replace(QStringLiteral("\n"), QStringLiteral("\r\n"))));
    EXPECT_TRUE(classic.starts_with(gbk("欧阳")));
    EXPECT_NE(classic.find("   " + gbk("欧阳")), std::string::npos);
    EXPECT_NE(classic.find("   \r\n\r\n" + gbk("欧阳")), std::string::npos);
    EXPECT_EQ(std::count(classic.begin(), classic.end(), '\n'), 2 * (294 / 16));

    EXPECT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened.value(0).endsWith(QStringLiteral("/data/NameList.txt")));
    EXPECT_TRUE(opened.value(1).endsWith(QStringLiteral("/data/ClassNameList.txt")));
}

TEST_F(GenerationTest, AnExportThatCannotBeWrittenSaysWhere) {
    openReady();
    fs::create_directories(runData() / "NameList.txt");  // a folder where the file should go
    click("按钮_高分导出");
    QMessageBox* box = waitForMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_TRUE(box->text().contains(QString::fromStdString((runData() / "NameList.txt").string())))
        << box->text().toStdString();
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(GenerationTest, TheFilterRowBoxesShutEachOtherOut) {
    openReady();
    setInputs("张", "单选框_超吉起名");
    click("按钮_起名");
    auto rowBox = [&](int row) {
        static const char* names[] = {"选择框_第二个字五行限定", "选择框_第三个字五行限定",
                                      "选择框_所有字必带五行", "选择框_所有字不能带五行"};
        return control<QCheckBox>(u(names[row]));
    };
    auto elementBox = [&](int row, int e) {
        static const char* elements[] = {"金", "木", "水", "火", "土"};
        return control<QCheckBox>(u("选择框_") + u(elements[e]) + QString::number(row));
    };
    // After each click: the row boxes' checks and enabling, and whether each row's element boxes are live.
    const struct {
        int clicked;  // -1: the state as the page comes up
        const char* checked;
        const char* enabled;
        const char* elementsLive;
    } steps[] = {
        {-1, "0010", "0011", "0010"},
        {2, "0000", "1111", "0000"},  // nothing checked: every row box is free
        {0, "1000", "1100", "1000"},  // a position row shuts out the all-character rows
        {1, "1100", "1100", "1100"},
        {0, "0100", "1100", "0100"},  // row 1 still checked: rows 2 and 3 stay
                                      // shut
        {1, "0000", "1111", "0000"},
        {3, "0001", "0011", "0001"},
        {2, "0011", "0011", "0011"},
    };
    elementBox(2, 1)->setChecked(false);
    for (const auto& s : steps) {
        if (s.clicked >= 0) {
            QCheckBox* box = rowBox(s.clicked);
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        }
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(rowBox(row)->isChecked(), s.checked[row] == '1') << s.clicked << " row " << row;
            EXPECT_EQ(rowBox(row)->isEnabled(), s.enabled[row] == '1') << s.clicked << " row " << row;
            for (int e = 0; e < 5; ++e)
                EXPECT_EQ(elementBox(row, e)->isEnabled(), s.elementsLive[row] == '1')
                    << s.clicked << " row " << row;
        }
    }
    // Element boxes keep their own checks through all of it.
    for (int e = 0; e < 5; ++e) EXPECT_EQ(elementBox(2, e)->isChecked(), e != 1) << e;
}

TEST_F(GenerationTest, TheGenerationCharacterWindowSetsChecksAndClearsTheSetting) {
    MainWindow& w = openReady();
    QLabel* marker = control<QLabel>(u("标签_设置辈份"));
    auto open = [&]() -> GenerationCharWindow* {
        QTest::mouseClick(marker, Qt::LeftButton);
        auto* window = w.findChild<GenerationCharWindow*>();
        EXPECT_NE(window, nullptr);
        if (window) {
            EXPECT_TRUE(window->isVisible());
        }
        return window;
    };
    auto markerColour = [&] { return marker->palette().color(QPalette::WindowText); };
    const QColor grey(96, 96, 96), red(255, 0, 0);

    GenerationCharWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), u("设置辈份"));
    EXPECT_TRUE(window->noChar->isChecked());
    EXPECT_EQ(window->secondChar->text(), u("志"));
    EXPECT_EQ(window->thirdChar->text(), u("强"));

    // Boxes that do not hold one Chinese character: a warning, the window stays, nothing changes.
    const struct {
        QRadioButton* radio;
        QLineEdit* box;
        const char* text;
        const char* message;
    } refused[] = {
        {window->fixSecond, window->secondChar, "", "请输入所设定的第二个字"},
        {window->fixThird, window->thirdChar, "", "请输入所设定的第三个字"},
        {window->fixSecond, window->secondChar, "志强", "第二个字只能设定为一个汉字,请重新输入"},
        {window->fixThird, window->thirdChar, "Q", "第三个字只能设定为一个汉字,请重新输入"},
    };
    for (const auto& r : refused) {
        r.radio->click();
        r.box->setText(u(r.text));
        QTest::mouseClick(window->confirm, Qt::LeftButton);
        QMessageBox* box = nullptr;
        QTRY_VERIFY((box = window->findChild<QMessageBox*>()) != nullptr);
        EXPECT_EQ(box->text(), u(r.message));
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->windowTitle(), u("提示"));
        box->close();
        QTRY_VERIFY(window->findChild<QMessageBox*>() == nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(w.generationCharSetting().enabled);
        EXPECT_EQ(markerColour(), grey);
    }

    window->fixSecond->click();
    window->secondChar->setText(u("明"));
    QTest::mouseClick(window->confirm, Qt::LeftButton);
    QTRY_VERIFY(w.findChild<GenerationCharWindow*>() == nullptr);
    EXPECT_TRUE(w.generationCharSetting().enabled);
    EXPECT_TRUE(w.generationCharSetting().fixSecond);
    EXPECT_FALSE(w.generationCharSetting().fixThird);
    EXPECT_EQ(w.generationCharSetting().secondChar, u("明"));
    EXPECT_EQ(markerColour(), red);

    // Opening again shows the setting in force, its character in its box (the other box keeps its
    // sample); 确定 keeps it as it is.
    window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->fixSecond->isChecked());
    EXPECT_EQ(window->secondChar->text(), u("明"));
    EXPECT_EQ(window->thirdChar->text(), u("强"));
    QTest::mouseClick(window->confirm, Qt::LeftButton);
    QTRY_VERIFY(w.findChild<GenerationCharWindow*>() == nullptr);
    EXPECT_EQ(w.generationCharSetting().secondChar, u("明"));
    window = open();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window->cancel, Qt::LeftButton);
    QTRY_VERIFY(w.findChild<GenerationCharWindow*>() == nullptr);
    EXPECT_FALSE(w.generationCharSetting().enabled);
    EXPECT_EQ(markerColour(), grey);
    window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->noChar->isChecked());
}

TEST_F(GenerationTest, AJobWaitsForItsMessageAndAFixedCharacterStandsInEveryName) {
    MainWindow& w = openReady();
    w.pages().modeChoice->setGenerationChars({true, true, false, u("志"), {}});
    setInputs("张", "单选框_高分起名");
    QSignalSpy finished(jobs(), &GenerationController::jobFinished);
    click("按钮_起名");
    QMessageBox* box = waitForMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), u("设定辈份后,产生的名字较少,所以系统将显示全部名字"));
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    // Nothing is listed while the message is open: the job waits for it.
    EXPECT_EQ(list("超级列表框_高分起名")->rowCount(), 0);
    EXPECT_TRUE(jobs()->isRunning());
    box->close();
    ASSERT_TRUE(finished.wait(60000));
    const NameListModel* names = list("超级列表框_高分起名");
    ASSERT_GT(names->rowCount(), 0);
    EXPECT_LE(names->rowCount(), 401);
    for (int r = 0; r < names->rowCount(); ++r) EXPECT_TRUE(names->cell(r, 1).startsWith(u("张志"))) << r;
}

TEST_F(GenerationTest, AJobWaitingForItsMessageEndsWithTheWindow) {
    MainWindow& w = openReady();
    setInputs("张", "单选框_高分起名", "一字");
    click("按钮_起名");
    QMessageBox* box = waitForMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), u("一字名数理得分较低,所以软件自动降低评分标准!"));
    EXPECT_EQ(box->icon(), QMessageBox::Information);
    ASSERT_TRUE(jobs()->isRunning());
    w.close();  // the shutdown cancels the waiting job and takes its message away
    EXPECT_FALSE(jobs()->isRunning());
    EXPECT_TRUE(messageBoxes().isEmpty());
    EXPECT_FALSE(w.context().store.isOpen());
}

TEST_F(GenerationTest, TheUnshuffledModesListEveryScoredNameOfTheirCharacters) {
    openReady();
    setInputs("张", "单选框_组合起名");
    click("按钮_起名");
    QLineEdit* chars = control<QLineEdit>(u("编辑框_组合的字"));

    // A text without Chinese characters is refused before anything starts.
    chars->setText(QStringLiteral("A, b 12"));
    click("按钮_组合起名");
    QMessageBox* box = waitForMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), u("请在上面的框里输入要组合的汉字!"));
    box->close();
    EXPECT_FALSE(jobs()->isRunning());

    // 明, a blank, 王, a comma, a letter and 伟: three characters and the family name, every pair listed.
    chars->setText(u("明 王,A伟"));
    ASSERT_TRUE(runJob([&] { click("按钮_组合起名"); }));
    const NameListModel* names = list("超级列表框_组合列表");
    QStringList listed;
    for (int r = 0; r < names->rowCount(); ++r) listed << names->cell(r, 1);
    EXPECT_EQ(listed.size(), 9) << listed.join(u(" ")).toStdString();  // 3 × 3 pairs without 张
    EXPECT_TRUE(listed.contains(u("张明伟")));
    EXPECT_TRUE(listed.contains(u("张王王")));
    expectSortedAndNumbered(names);

    // 起小名 in the style 小A: each name is 小 and a pet-name character.
    modeChoiceButton()->trigger();
    setInputs("张", "单选框_起小名");
    click("按钮_起名");
    QTest::mouseClick(control<QRadioButton>(u("单选框_小A型")), Qt::LeftButton);
    ASSERT_TRUE(runJob([&] { click("按钮_起小名"); }));
    const NameListModel* pets = list("超级列表框_小名列表");
    ASSERT_GT(pets->rowCount(), 0);
    for (int r = 0; r < pets->rowCount(); ++r) EXPECT_TRUE(pets->cell(r, 1).startsWith(u("张小"))) << r;
    EXPECT_TRUE(button("按钮_起小名")->isEnabled());
}

TEST_F(GenerationTest, TheEnglishModeAsksForBothNamesThenListsTheNamesOfTheInitial) {
    MainWindow& w = openReady();
    setInputs("陈", "单选框_起英文名");
    click("按钮_起名");
    EXPECT_EQ(w.pageControl()->currentIndex(), kPageEnglishName);
    QLineEdit* surname = control<QLineEdit>(u("编辑框_英文姓氏"));
    QLineEdit* given = control<QLineEdit>(u("编辑框_英文名字"));
    EXPECT_EQ(surname->text(), u("陈"));

    const struct {
        const char* surname;
        const char* given;
        const char* message;
    } asks[] = {{"", "小明", "请输入姓氏"}, {"陈", "", "请输入名字"}};
    for (const auto& a : asks) {
        surname->setText(u(a.surname));
        given->setText(u(a.given));
        click("按钮_英文起名");
        QMessageBox* box = waitForMessage();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), u(a.message));
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_FALSE(jobs()->isRunning());
        box->close();
        QTRY_VERIFY(messageBoxes().isEmpty());
    }

    // 小: initial x, English sh; pressing twice lists the same rows once.
    surname->setText(u("陈"));
    given->setText(u("小明"));
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(runJob([&] { click("按钮_英文起名"); }));
        const TextListModel* names = textListModel(control<QTableView>(u("超级列表框_英文列表")));
        ASSERT_EQ(names->rowCount(), 1);
        EXPECT_EQ(names->row(0), (QStringList{u("1"), u("Shane"), u("Shane译"), u("含义")}));
    }
}

// The style follows the first page's sex, and 名字长度 keeps to the chosen number of letters.
TEST_F(GenerationTest, TheEnglishNamesFollowTheSexAndTheChosenLength) {
    openReady();
    const std::pair<const char*, const char*> sexes[] = {{"女", "单选框_女性化"}, {"男", "单选框_男性化"}};
    for (auto [sex, style] : sexes) {
        modeChoiceButton()->trigger();
        setInputs("张", "单选框_起英文名", "二字", sex);
        click("按钮_起名");
        EXPECT_TRUE(control<QRadioButton>(u(style))->isChecked()) << sex;
    }
    control<QLineEdit>(u("编辑框_英文名字"))->setText(u("安明"));  // 安: initial a, English i
    auto* from = control<QComboBox>(u("组合框_日子1"));
    auto* to = control<QComboBox>(u("组合框_时间1"));
    const struct {
        const char* from;
        const char* to;
        QStringList names;
    } cases[] = {{"3", "6", {u("Ian"), u("Isaac")}}, {"3", "3", {u("Ian")}}, {"5", "6", {u("Isaac")}}};
    for (const auto& c : cases) {
        from->setCurrentText(u(c.from));
        to->setCurrentText(u(c.to));
        ASSERT_TRUE(runJob([&] { click("按钮_英文起名"); }));
        const TextListModel* names = textListModel(control<QTableView>(u("超级列表框_英文列表")));
        QStringList shown;
        for (int r = 0; r < names->rowCount(); ++r) shown << names->cell(r, 1);
        EXPECT_EQ(shown, c.names) << c.from << "-" << c.to;
    }
}

// The classic names: those the lists would mark are underlined with their reason, and a double click
// on a name opens it and records it, as in the other lists.
TEST_F(GenerationTest, TheClassicNamesAreMarkedAndOpenOnADoubleClick) {
    MainWindow& w = openReady();
    setInputs("欧阳", "单选框_经典起名", "一字", "男");  // the boys' characters hold 谁 and 这
    ASSERT_TRUE(runJob([&] { click("按钮_起名"); }));
    ClassicPage* page = w.pages().classic;
    QPlainTextEdit* box = page->namesBox();
    const QString text = box->toPlainText();
    const QMap<qsizetype, QString>& notes = page->unfitNotes();
    ASSERT_EQ(notes.size(), box->extraSelections().size());
    const qsizetype who = text.indexOf(u("欧阳谁"));
    ASSERT_GE(who, 0);
    ASSERT_TRUE(notes.contains(who));
    EXPECT_TRUE(notes.value(who).contains(u("字义不佳")));
    // Every marked name is one the option leaves out: the same rule.
    control<QCheckBox>(u("选择框_排除不宜名字"))->setChecked(true);
    ASSERT_TRUE(runJob([&] { click("按钮_经典生成"); }));
    EXPECT_TRUE(page->unfitNotes().isEmpty());
    EXPECT_EQ(box->toPlainText().indexOf(u("欧阳谁")), -1);

    // A double click on the first name opens it and records it once.
    const QString first = box->toPlainText().section(QLatin1Char(' '), 0, 0);
    ASSERT_TRUE(first.startsWith(u("欧阳")));
    QTextCursor at(box->document());
    at.setPosition(3);
    const QPoint point = box->cursorRect(at).center();
    for (int time = 0; time < 2; ++time) QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, point);
    NameDetailWindow* detail = w.findChild<NameDetailWindow*>();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->windowTitle().startsWith(first));
    const NameListModel* records = w.pages().records->records;
    ASSERT_EQ(records->rowCount(), 1);
    EXPECT_EQ(records->cell(0, 1), u("欧阳") + QStringLiteral("\r\n") + first.mid(2));
    EXPECT_FALSE(records->cell(0, 7).isEmpty());  // scored as the report scores it
}

// The status bar speaks of the page in front: an export's text goes with a new list or another page.
TEST_F(GenerationTest, TheStatusBarDropsWhatNoLongerHolds) {
    MainWindow& w = openReady();
    setInputs("张", "单选框_经典起名");
    ASSERT_TRUE(runJob([&] { click("按钮_起名"); }));
    click("按钮_经典导出");
    EXPECT_TRUE(w.statusText().startsWith(u("已导出到 "))) << w.statusText().toStdString();
    EXPECT_TRUE(w.statusText().contains(u("GBK")));
    ASSERT_TRUE(runJob([&] { click("按钮_经典生成"); }));
    EXPECT_EQ(w.statusText(), u("高速生成,以好听为主,不考虑名字的五行数理等因素"));
    click("按钮_经典导出");
    w.onToolbarButton(2);  // 生辰八字: no naming mode's hint, no export
    EXPECT_EQ(w.statusText(), QString());
    w.onToolbarButton(0);
    EXPECT_EQ(w.statusText(), u("高速生成,以好听为主,不考虑名字的五行数理等因素"));
}

}  // namespace
}  // namespace lumivo::app::testing
