// The poetry source on the 诗词起名 page, driven through the window: poets, their poems, the poem page,
// the two filter boxes, the character grid and the names made from the ticked characters.
#include <sqlite3.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>

#include "app_test_support.h"
#include "gbk_text.h"
#include "generation/generation_controller.h"
#include "name_list_view.h"
#include "poetry/poetry_browser.h"

namespace lumivo::app::testing {
namespace {

namespace fs = std::filesystem;

// Turns a UTF-8 literal into a QString so object names and texts can be written in Chinese.
QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// One pass of 蒹葭; openWithPoems repeats it six times to make a grid too tall for its scroll area.
const char* const kLongPoem =
    "蒹葭苍苍，白露为霜。所谓伊人，在水一方。溯洄从之，道阻且长。溯游从之，宛在水中央。"
    "蒹葭萋萋，白露未晞。所谓伊人，在水之湄。溯洄从之，道阻且跻。溯游从之，宛在水中坻。"
    "蒹葭采采，白露未已。所谓伊人，在水之涘。溯洄从之，道阻且右。溯游从之，宛在水中沚。";

class PoetryTest : public AppTest {
  protected:
    // Writes the fixture database, adds the six poems with Ids 1 to 6 in the listed order, opens
    // the window and waits for the reference loader, so poets and poems are loaded before any
    // step.
    MainWindow& openWithPoems() {
        lumivo::testing::writeFixtureDb(dataFile(), {.builtinChars = true});
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(dataFile().c_str(), &db), SQLITE_OK);
        // 杜甫's 静夜思 comes first in the table: a lookup by title alone would show it under 李白.
        std::string longPoem;
        for (int i = 0; i < 6; ++i) longPoem += kLongPoem;
        // Each entry is title, poet, text and a string of characters; for 李白's 静夜思 that string,
        // 明月光, gives the boxes ticked when its grid first shows.
        const std::string poems[][4] = {
            {"静夜思", "杜甫", "月落乌啼霜满天，江枫渔火对愁眠。", "江枫"},
            {"关雎", "诗经", "关关雎鸠，在河之洲。窈窕淑女，君子好逑。", "淑君好"},
            {"静夜思", "李白", "床前明月光，疑是地上霜。举头望明月，低头思故乡。", "明月光"},
            {"将进酒", "李白", "君不见黄河之水天上来，奔流到海不复回。", "河海"},
            {"蒹葭", "诗经", longPoem, "苍白"},
            {"他说\"好\"", "杜甫", "好雨知时节，当春乃发生。", "雨"},
        };
        int id = 1;
        for (const auto& p : poems) {
            sqlite3_stmt* st = nullptr;
            EXPECT_EQ(
                sqlite3_prepare_v2(db, "insert into ND_全唐诗 values (?, ?, ?, ?, ?, ?)", -1, &st, nullptr),
                SQLITE_OK);
            sqlite3_bind_int(st, 1, id++);
            for (int c = 0; c < 4; ++c) sqlite3_bind_text(st, c + 2, p[c].c_str(), -1, SQLITE_TRANSIENT);
            // The sixth column gets the byte length of the UTF-8 text.
            sqlite3_bind_int(st, 6, static_cast<int>(p[2].size()));
            EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        MainWindow& w = openWindow();
        QSignalSpy loaded(w.referenceLoader(), &ReferenceLoader::finished);
        EXPECT_TRUE(loaded.wait(20000));
        return w;
    }

    // 开始起名 in the poetry mode with the family name 张.
    void start() {
        // The family name and the two-character count are set before 单选框_诗词起名 is chosen and 按钮_起名
        // pressed.
        control<QLineEdit>(u("编辑框_姓氏"))->setText(u("张"));
        control<QComboBox>(u("组合框_名字个数"))->setCurrentText(u("二字"));
        control<QRadioButton>(u("单选框_诗词起名"))->click();
        QTest::mouseClick(control<QPushButton>(u("按钮_起名")), Qt::LeftButton);
    }

    PoetryBrowser* browser() { return window().findChild<PoetryBrowser*>(); }
    QTableView* poets() { return control<QTableView>(u("超级列表框_诗人列表")); }
    QTableView* poems() { return control<QTableView>(u("超级列表框_诗词残")); }
    QTextBrowser* page() { return control<QTextBrowser>(u("网页浏览框1")); }
    QTabWidget* steps() { return control<QTabWidget>(u("高级选择夹2")); }
    void press(const char* name) { QTest::mouseClick(control<QPushButton>(u(name)), Qt::LeftButton); }

    // Reads every row of the text model behind a view as lists of cells, so whole lists can be
    // compared at once.
    static QList<QStringList> rows(const QTableView* view) {
        QList<QStringList> all;
        const TextListModel* model = textListModel(view);
        for (int r = 0; r < model->rowCount(); ++r) all.append(model->row(r));
        return all;
    }
    static void clickRow(QTableView* view, int row) {
        // Clicks the centre of the row's column 1 cell, which makes that row current.
        QRect cell = view->visualRect(view->model()->index(row, 1));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // One 1 or 0 per box in grid order; the const_cast is needed because browser() is not const.
    QString checks() const {
        QString marks;
        for (const QCheckBox* box : const_cast<PoetryTest*>(this)->browser()->charBoxes())
            marks += box->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        return marks;
    }
    // Polls up to 20 seconds for the first open message box and returns null if none shows; the
    // assignment in the lambda both stores the box and ends the wait.
    QMessageBox* takeMessage() {
        QMessageBox* box = nullptr;
        (void)QTest::qWaitFor([&] { return !messageBoxes().isEmpty() && (box = messageBoxes().first()); },
                              20000);
        return box;
    }
};

TEST_F(PoetryTest, AParentChoosesAPoetAPoemTicksCharactersAndGetsNames) {
    MainWindow& w = openWithPoems();
    start();
    EXPECT_EQ(w.pageControl()->currentIndex(), kPagePoetry);
    EXPECT_EQ(steps()->currentIndex(), 0);
    EXPECT_EQ(rows(poets()),
              (QList<QStringList>{{u("1"), u("诗经")}, {u("2"), u("李白")}, {u("3"), u("杜甫")}}));
    // The first poet is current from the start, so its poems are listed, numbered from 1, and its
    // first poem is shown.
    EXPECT_EQ(poets()->currentIndex().row(), 0);
    EXPECT_EQ(rows(poems()), (QList<QStringList>{{u("1"), u("关雎")}, {u("2"), u("蒹葭")}}));
    EXPECT_TRUE(page()->toPlainText().startsWith(u("诗经:关雎")));

    // 李白's 静夜思, not the poem of the same title that stands before it in the table.
    clickRow(poets(), 1);
    EXPECT_EQ(rows(poems()), (QList<QStringList>{{u("1"), u("静夜思")}, {u("2"), u("将进酒")}}));
    EXPECT_EQ(poems()->currentIndex().row(), 0);
    const QString shown = page()->toPlainText();
    EXPECT_TRUE(shown.startsWith(u("李白:静夜思"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(u("床前明月光，疑是地上霜。"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(u("月落乌啼")));
    // The page is also written to temp.html, labelled gb2312 and in GBK bytes, with the heading in
    // bold and a <br> after each line.
    std::ifstream file(dir() / "run" / "data" / "temp.html", std::ios::binary);
    const std::string html(std::istreambuf_iterator<char>(file), {});
    EXPECT_NE(html.find("charset=gb2312"), std::string::npos);
    EXPECT_NE(html.find(gbk("<b>李白:静夜思</b>")), std::string::npos);
    EXPECT_NE(html.find(gbk("床前明月光，疑是地上霜。<br>")), std::string::npos);

    // The character grid: 20 boxes without the commas and full stops, 明 月 光 ticked from the start.
    press("按钮2");
    EXPECT_EQ(steps()->currentIndex(), 1);
    const QList<QCheckBox*>& boxes = browser()->charBoxes();
    ASSERT_EQ(boxes.size(), 20);
    QString captions;
    for (const QCheckBox* box : boxes) captions += box->text();
    EXPECT_EQ(captions, u("床前明月光疑是地上霜举头望明月低头思故乡"));
    // 明 月 光 are boxes 3 to 5 and 明 月 come again as boxes 14 and 15: every box of a preset
    // character is ticked.
    EXPECT_EQ(checks(), u("00111000000001100000"));
    const QRect first = boxes[0]->geometry();
    EXPECT_EQ(first, QRect(PoetryBrowser::kGridLeft, PoetryBrowser::kGridTop, 70, 20));
    // Boxes start 40 pixels apart, 15 to a row, so box 15 is the last of the first row and box 16
    // begins a row 20 pixels lower.
    EXPECT_EQ(boxes[14]->geometry().topLeft(), first.topLeft() + QPoint(40 * 14, 0));
    EXPECT_EQ(boxes[15]->geometry().topLeft(), first.topLeft() + QPoint(0, 20));  // box 16 under box 1
    for (const QCheckBox* box : boxes) EXPECT_TRUE(box->isVisible());

    press("按钮3");
    // 按钮3 ticks every box, 按钮6 inverts the ticks and 按钮4 clears them all.
    EXPECT_EQ(checks(), QString(20, QLatin1Char('1')));
    press("按钮6");
    EXPECT_EQ(checks(), QString(20, QLatin1Char('0')));
    boxes[2]->click();
    boxes[4]->click();
    press("按钮6");
    press("按钮6");
    EXPECT_EQ(checks(), u("00101000000000000000"));  // inverting twice gives the ticks back
    press("按钮4");
    EXPECT_EQ(checks(), QString(20, QLatin1Char('0')));

    // Nothing ticked: told, and nothing starts.
    press("按钮_诗词起名");
    QMessageBox* box = takeMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), u("请先在诗词里勾选用来起名的字!"));
    box->close();
    // Waits until the closed box is gone so the next takeMessage cannot find it again.
    QTRY_VERIFY(messageBoxes().isEmpty());

    // 明 ticked in both of its boxes: the pool is 明 and 张, and the one name without 张 is listed.
    boxes[2]->click();
    boxes[13]->click();
    auto* jobs = w.findChild<GenerationController*>();
    QSignalSpy finished(jobs, &GenerationController::jobFinished);
    press("按钮_诗词起名");
    ASSERT_TRUE(finished.wait(60000));
    // Tab 2 holds the list of names a finished job fills.
    EXPECT_EQ(steps()->currentIndex(), 2);
    const NameListModel* names = nameListModel(control<QTableView>(u("超级列表框_诗名列表")));
    ASSERT_EQ(names->rowCount(), 1);
    // Only number and name are compared; the other cells depend on the data.
    EXPECT_EQ(names->row(0).mid(0, 2), (QStringList{u("1"), u("张明明")}));
}

// On the built reference data: the poems pupils learn are found by their school titles, within their
// poets, and by the collection's own title too.
TEST_F(PoetryTest, SchoolPoemsAreFoundByTheTitlesPupilsLearn) {
    // Runs on the built reference data, copied to dataFile() so the window opens on it.
    if (!fs::exists(LUMIVO_TEST_DATA_FILE)) GTEST_SKIP() << "no reference data file";
    fs::create_directories(dataFile().parent_path());
    fs::copy_file(LUMIVO_TEST_DATA_FILE, dataFile(), fs::copy_options::overwrite_existing);
    MainWindow& w = openWindow();
    QSignalSpy loaded(w.referenceLoader(), &ReferenceLoader::finished);
    ASSERT_TRUE(loaded.wait(60000));
    start();
    QLineEdit* poetFilter = control<QLineEdit>(u("编辑框_诗人筛选"));
    QLineEdit* poemFilter = control<QLineEdit>(u("编辑框_诗词筛选"));
    const struct {
        const char *poet, *title, *findBy, *opening;
    } poemsToFind[] = {
        {"李绅", "悯农", "悯农", "锄禾日当午"},
        {"李绅", "悯农", "古风二首", "锄禾日当午"},
        {"白居易", "琵琶行", "琵琶行", "浔阳江头夜送客"},
        {"白居易", "琵琶行", "琵琶引", "浔阳江头夜送客"},
        {"苏轼", "江城子·密州出猎", "密州出猎", "老夫聊发少年狂"},
        {"王维", "送元二使安西", "送元二使安西", "渭城朝雨浥轻尘"},
        {"杜牧", "清明", "清明", "清明时节雨纷纷"},
    };
    for (const auto& p : poemsToFind) {
        // A filter can list other poets whose names hold the typed text, so the row is picked by
        // an exact match of the poet cell.
        typeInto(poetFilter, u(p.poet));
        const QList<QStringList> poetRows = rows(poets());
        int row = -1;
        for (int r = 0; r < poetRows.size(); ++r)
            if (poetRows[r][1] == u(p.poet)) row = r;
        ASSERT_GE(row, 0) << p.poet;
        clickRow(poets(), row);
        // The search text can differ from the listed title, as 古风二首 finds 悯农, so the found row is
        // matched by its title.
        typeInto(poemFilter, u(p.findBy));
        const QList<QStringList> found = rows(poems());
        row = -1;
        for (int r = 0; r < found.size(); ++r)
            if (found[r][1] == u(p.title)) row = r;
        ASSERT_GE(row, 0) << p.poet << " " << p.findBy;
        clickRow(poems(), row);
        const QString shown = page()->toPlainText();
        EXPECT_TRUE(shown.startsWith(u(p.poet) + u(":") + u(p.title))) << shown.left(40).toStdString();
        EXPECT_TRUE(shown.contains(u(p.opening))) << p.title;
        // Both filters are cleared so the next poet is picked from the full lists.
        poemFilter->clear();
        poetFilter->clear();
    }
}

TEST_F(PoetryTest, TheFilterBoxesFindPoetsAndTitlesAndTitlesWithQuotesAreLookedUpSafely) {
    MainWindow& w = openWithPoems();
    start();
    QLineEdit* poetFilter = control<QLineEdit>(u("编辑框_诗人筛选"));
    QLineEdit* poemFilter = control<QLineEdit>(u("编辑框_诗词筛选"));

    typeInto(poetFilter, u("杜"));
    // A filtered poet keeps its number from the whole list, here 3.
    EXPECT_EQ(rows(poets()), (QList<QStringList>{{u("3"), u("杜甫")}}));  // its number in the whole list
    EXPECT_EQ(rows(poems()), (QList<QStringList>{{u("1"), u("静夜思")}, {u("2"), u("他说\"好\"")}}));
    EXPECT_TRUE(page()->toPlainText().contains(u("月落乌啼霜满天")));

    typeInto(poemFilter, u("好"));
    EXPECT_EQ(rows(poems()), (QList<QStringList>{{u("2"), u("他说\"好\"")}}));
    EXPECT_TRUE(page()->toPlainText().startsWith(u("杜甫:他说\"好\"")));
    EXPECT_TRUE(page()->toPlainText().contains(u("好雨知时节")));

    // An empty filter lists everything again; the chosen poet stays chosen.
    poetFilter->clear();
    EXPECT_EQ(rows(poets()).size(), 3);
    // With the filter cleared, 杜甫 stays current at its row in the whole list.
    EXPECT_EQ(poets()->currentIndex().row(), 2);
    EXPECT_EQ(browser()->listedPoet(), u("杜甫"));
    poemFilter->clear();
    EXPECT_EQ(rows(poems()).size(), 2);

    // A poet filter that matches nothing leaves the poems as they were.
    typeInto(poetFilter, u("王维"));
    EXPECT_TRUE(rows(poets()).isEmpty());
    // The poems of the last current poet stay listed while no poet matches.
    EXPECT_EQ(rows(poems()).size(), 2);

    // 开始起名 again: every poet, the filters empty.
    w.toolbar()->actions().at(0)->trigger();
    start();
    EXPECT_TRUE(poetFilter->text().isEmpty());
    EXPECT_EQ(rows(poets()).size(), 3);
}

TEST_F(PoetryTest, UsingNoPoemIsToldAndALongPoemsGridScrolls) {
    openWithPoems();
    start();
    // 蒹葭 six times over: 6 × 99 characters without punctuation, 15 to a row.
    clickRow(poems(), 1);
    press("按钮2");
    const int count = static_cast<int>(browser()->charBoxes().size());
    EXPECT_EQ(count, 594);
    // With 594 boxes the last is in row (594 − 1) / 15 = 39, so its top is kGridTop + 780.
    EXPECT_EQ(browser()->charBoxes().last()->geometry().top(),
              PoetryBrowser::kGridTop + 20 * ((count - 1) / 15));
    auto* scroll = control<QGroupBox>(u("分组框_诗词字符"))->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // The scroll range follows layout, so it is polled until the grid's height gives it a maximum.
    QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);

    // No poem current (the title filter hides them all): the message, and the old grid is gone.
    steps()->setCurrentIndex(0);
    // No title holds this text, so no poem is current when 按钮2 is pressed.
    typeInto(control<QLineEdit>(u("编辑框_诗词筛选")), u("没有这首"));
    press("按钮2");
    QMessageBox* box = takeMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), u("请选择一首诗词"));
    EXPECT_EQ(box->windowTitle(), u("提示"));
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_TRUE(browser()->charBoxes().isEmpty());
    EXPECT_EQ(steps()->currentIndex(), 0);
}

}  // namespace
}  // namespace lumivo::app::testing
