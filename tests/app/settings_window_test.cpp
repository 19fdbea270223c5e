// The settings file through the window: what a closed window saves and the next one shows.
#include <fstream>

#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>

#include "app_test_support.h"
#include "name_list_view.h"
#include "settings/settings_file.h"

namespace lumivo::app::testing {
namespace {

class SettingsWindowTest : public AppTest {
  protected:
    // Looks the model up on each call, so after every openWindow it belongs to the window open now
    // and not to one closed earlier.
    NameListModel* records() {
        return nameListModel(control<QTableView>(QStringLiteral("超级列表框_记录列表")));
    }
    // Goes through the menu a user would use instead of calling close, and triggers every action
    // in 操作菜单 whose text is 退出程序.
    void chooseQuit() {
        auto* menu = window().menuBar()->findChild<QMenu*>(QStringLiteral("操作菜单"));
        for (QAction* a : menu->actions())
            if (a->text() == QStringLiteral("退出程序")) a->trigger();
    }
};

TEST_F(SettingsWindowTest, ClosingSavesWhatTheNextWindowShows) {
    // Both ways of ending must leave the same text on disk: false closes the window, true picks
    // the quit item.
    for (bool byMenu : {false, true}) {
        // Each pass starts without a file, so whatever is found after the close was written in
        // this pass.
        std::filesystem::remove(settingsFile());
        openWindow();
        typeInto(control<QLineEdit>(QStringLiteral("编辑框_姓氏")), QStringLiteral("张"));
        // Index 1 in each box is saved as 性别=1 and 名字个数=1, and the next window shows it as 女 and
        // 二字.
        control<QComboBox>(QStringLiteral("组合框_性别"))->setCurrentIndex(1);
        control<QComboBox>(QStringLiteral("组合框_名字个数"))->setCurrentIndex(1);
        typeInto(control<QLineEdit>(QStringLiteral("编辑框_组合的字")), QStringLiteral("圣诚杰"));
        typeInto(control<QLineEdit>(QStringLiteral("编辑框_英文名字")), QStringLiteral("伟"));
        typeInto(control<QLineEdit>(QStringLiteral("编辑框_评分名字")), QStringLiteral("小明"));
        // The saved form drops the number column, turns the name's line break into a blank, joins
        // the other cells with ";" and ends each row with "|": row 1 {1, 张\r\n伟, a..f} becomes "张
        // 伟;a;b;c;d;e;f|" and row 3 becomes "欧阳 皘;x y;;;;;77|".
        records()->appendRows({
            {QStringLiteral("1"), QStringLiteral("张\r\n伟"), QStringLiteral("a"), QStringLiteral("b"),
             QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f")},
            {QStringLiteral("2"), QStringLiteral("李\r\n娜"), QStringLiteral("g"), QStringLiteral("h"),
             QStringLiteral("i"), QStringLiteral("j"), QStringLiteral("k"), QStringLiteral("l")},
            // A blank inside columns 2 to 7 comes back as a line break; 皘's second byte is "|".
            {QStringLiteral("3"), QStringLiteral("欧阳\r\n皘"), QStringLiteral("x y"), QString(), QString(),
             QString(), QString(), QStringLiteral("77")},
        });
        if (byMenu)
            chooseQuit();
        else
            window().close();

        // The file is read as soon as close or the menu action returns, so the save must be
        // finished by then.
        std::string saved = readSettingsFile();
        // The expected text goes through gbk() because the file holds GBK bytes; find rather than
        // equality leaves the order of the two lines unchecked.
        EXPECT_NE(saved.find(gbk("名字记录=张 伟;a;b;c;d;e;f|李 娜;g;h;i;j;k;l|欧阳 皘;x y;;;;;77|\n")),
                  std::string::npos)
            << (byMenu ? "menu" : "close");
        // The six keys of the window's inputs follow one another in this order under [设置].
        EXPECT_NE(saved.find(gbk(
                      "[设置]\n姓氏=张\n性别=1\n名字个数=1\n组合的字=圣诚杰\n英文名字=伟\n评分名字=小明\n")),
                  std::string::npos);

        openWindow();
        EXPECT_EQ(control<QLineEdit>(QStringLiteral("编辑框_姓氏"))->text(), QStringLiteral("张"));
        EXPECT_EQ(control<QComboBox>(QStringLiteral("组合框_性别"))->currentText(), QStringLiteral("女"));
        EXPECT_EQ(control<QComboBox>(QStringLiteral("组合框_名字个数"))->currentText(),
                  QStringLiteral("二字"));
        EXPECT_EQ(control<QLineEdit>(QStringLiteral("编辑框_组合的字"))->text(), QStringLiteral("圣诚杰"));
        EXPECT_EQ(control<QLineEdit>(QStringLiteral("编辑框_英文名字"))->text(), QStringLiteral("伟"));
        EXPECT_EQ(control<QLineEdit>(QStringLiteral("编辑框_评分名字"))->text(), QStringLiteral("小明"));
        NameListModel* list = records();
        ASSERT_EQ(list->rowCount(), 3);
        // The number column comes back although the saved text lacks it, so it is rebuilt from the
        // row's position: the row at index 1 reads back as 2.
        EXPECT_EQ(list->row(0), (QStringList{QStringLiteral("1"), QStringLiteral("张\r\n伟"),
                                             QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                             QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f")}));
        EXPECT_EQ(list->cell(1, 0), QStringLiteral("2"));
        EXPECT_EQ(list->cell(1, 1), QStringLiteral("李\r\n娜"));
        EXPECT_EQ(list->cell(2, 1), QStringLiteral("欧阳\r\n皘"));
        EXPECT_EQ(list->cell(2, 2), QStringLiteral("x\r\ny"));
        EXPECT_EQ(list->cell(2, 7), QStringLiteral("77"));
        // The list shows the name on one line.
        EXPECT_EQ(list->data(list->index(0, 1)).toString(), QStringLiteral("张 伟"));
        // This close saves again, but the next pass deletes the file first.
        closeWindow();
    }
}

TEST_F(SettingsWindowTest, TheBirthDateAndTheModeComeBackAndAreWrittenOnlyOnceChosen) {
    // A file of the seven keys stays as it was while the parent neither picks a date nor a mode.
    const std::string seven =
        gbk("[设置]\n姓氏=张\n性别=1\n名字个数=1\n组合的字=\n英文名字=\n评分名字=\n名字记录=\n");
    // Only these seven keys are written, so the equality below shows that opening and closing
    // alone add neither a date nor a mode line.
    writeSettingsFile(seven);
    openWindow();
    closeWindow();
    EXPECT_EQ(readSettingsFile(), seven);

    openWindow();
    const std::pair<const char*, const char*> date[] = {{"组合框_年份", "1990"},
                                                        {"组合框_月份", "5"},
                                                        {"组合框_日子", "6"},
                                                        {"组合框_时间", "7"},
                                                        {"组合框_分钟", "30"}};
    // setCurrentText only fills the box; the test sends the activated signal as well, so the date
    // counts as chosen.
    for (auto [name, value] : date) {
        auto* box = control<QComboBox>(QString::fromUtf8(name));
        box->setCurrentText(QString::fromUtf8(value));
        Q_EMIT box->activated(box->currentIndex());  // as a user picks it
    }
    control<QRadioButton>(QStringLiteral("单选框_起英文名"))->click();
    closeWindow();
    // Month 5, day 6 and hour 7 are written with two digits, as 1990-05-06 07:30, and the
    // English-name choice is kept as mode 6.
    EXPECT_EQ(readSettingsFile(), seven + gbk("出生日期=1990-05-06 07:30\n起名模式=6\n"));

    openWindow();
    for (auto [name, value] : date)
        EXPECT_EQ(control<QComboBox>(QString::fromUtf8(name))->currentText(), QString::fromUtf8(value))
            << name;
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("单选框_起英文名"))->isChecked());
    // Mode 6 read back from the file also brings back the status text that goes with that choice.
    EXPECT_EQ(window().statusText(), QStringLiteral("有了中文名之后,还应该给宝宝起个英文名字,向国际化接轨"));
    // The chart of the window is that of the kept date.
    EXPECT_NE(control<QPlainTextEdit>(QStringLiteral("编辑框_八字信息"))
                  ->toPlainText()
                  .indexOf(QStringLiteral("公历日期：1990年5月6日7时")),
              -1);
    closeWindow();

    // A kept date the calendar does not have, or a mode out of range, opens at today and 经典起名.
    writeSettingsFile(seven + gbk("出生日期=2013-02-30 00:00\n起名模式=9\n"));
    // February 30 is not in the calendar and 9 is not a mode, so both fall back; the year and day
    // are checked against kTestToday and not against the machine's date.
    openWindow();
    EXPECT_EQ(control<QComboBox>(QStringLiteral("组合框_年份"))->currentText(),
              QString::number(kTestToday.year()));
    EXPECT_EQ(control<QComboBox>(QStringLiteral("组合框_日子"))->currentText(),
              QString::number(kTestToday.day()));
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("单选框_经典起名"))->isChecked());
}

TEST_F(SettingsWindowTest, BadFilesOpenWithTheDefaultsAndLoseNothingSavedAfterwards) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* surname;
        const char* sex;
        const char* length;
        int records;
    };
    // In the truncated case the cut comes 3 bytes into the GBK key 名字个数, which takes two bytes per
    // character. 姓氏 and 性别 survive and the half key is dropped, so the window opens with 王, 女 and
    // the default 一字.
    const std::string good = gbk("[设置]\n姓氏=王\n性别=1\n名字个数=1\n名字记录=王 芳;1;2;3;4;5;6|\n");
    // As these expectations show, a UTF-8 file gives the defaults even for 性别=1. 性别=2 opens as 女
    // while 名字个数=2 falls back to 一字, "just text" still makes one record, a value just above 1
    // counts as 1 and one just above 0 counts as 0.
    const Case cases[] = {
        {"empty", "", "", "男", "一字", 0},
        {"truncated", good.substr(0, good.find(gbk("名字个数")) + 3), "王", "女", "一字", 0},
        {"not GBK", "[设置]\n姓氏=王\n性别=1\n", "", "男", "一字", 0},
        {"binary", std::string("\x00\xff\xfe\x81\x30[\x89\n\x00=\x01", 11), "", "男", "一字", 0},
        {"wrong kinds", gbk("[设置]\n性别=2\n名字个数=2\n名字记录=just text\n"), "", "女", "一字", 1},
        {"words for numbers", gbk("[设置]\n性别=abc\n名字个数=一\n"), "", "男", "一字", 0},
        {"near one", gbk("[设置]\n名字个数=1.00000001\n性别=0.00000001\n"), "", "男", "二字", 0},
    };
    // Whatever a bad file did at start, a change made afterwards must still reach disk whole.
    for (const Case& c : cases) {
        writeSettingsFile(c.bytes);
        openWindow();
        EXPECT_EQ(control<QLineEdit>(QStringLiteral("编辑框_姓氏"))->text(), QString::fromUtf8(c.surname))
            << c.what;
        EXPECT_EQ(control<QComboBox>(QStringLiteral("组合框_性别"))->currentText(), QString::fromUtf8(c.sex))
            << c.what;
        EXPECT_EQ(control<QComboBox>(QStringLiteral("组合框_名字个数"))->currentText(),
                  QString::fromUtf8(c.length))
            << c.what;
        EXPECT_EQ(records()->rowCount(), c.records) << c.what;

        control<QLineEdit>(QStringLiteral("编辑框_姓氏"))->setText(QStringLiteral("赵"));
        // The row has only three cells; the missing columns are saved empty, so "9" is followed by
        // five ";" before the "|".
        records()->appendRow({QString(), QStringLiteral("赵\r\n云"), QStringLiteral("9")});
        closeWindow();
        // Settings::read returns each key's raw GBK bytes, which is why the expectations are gbk()
        // strings.
        Settings back = Settings::read(settingsFile().string());
        EXPECT_EQ(back.text(SettingKey::Surname), gbk("赵")) << c.what;
        EXPECT_NE(back.text(SettingKey::Records).find(gbk("赵 云;9;;;;;|")), std::string::npos) << c.what;
    }
}

// No closeWindow comes before the reads, so adding or removing a record must write the file at
// once and not only at close.
TEST_F(SettingsWindowTest, ARecordedOrDeletedNameIsOnDiskAtOnce) {
    std::filesystem::remove(settingsFile());
    openWindow();
    typeInto(control<QLineEdit>(QStringLiteral("编辑框_姓氏")), QStringLiteral("张"));
    records()->appendRow({QStringLiteral("1"), QStringLiteral("张\r\n伟"), QStringLiteral("a"),
                          QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e"),
                          QStringLiteral("f")});
    records()->appendRow({QStringLiteral("2"), QStringLiteral("张\r\n明"), QStringLiteral("g"),
                          QStringLiteral("h"), QStringLiteral("i"), QStringLiteral("j"), QStringLiteral("k"),
                          QStringLiteral("l")});
    // Written while the window is open, together with the inputs as they are.
    EXPECT_NE(readSettingsFile().find(gbk("姓氏=张\n")), std::string::npos);
    EXPECT_NE(readSettingsFile().find(gbk("名字记录=张 伟;a;b;c;d;e;f|张 明;g;h;i;j;k;l|\n")),
              std::string::npos);

    // 删除记录 on the first row, as the right-click menu does it.
    auto* list = control<QTableView>(QStringLiteral("超级列表框_记录列表"));
    // The current index selects which row the 删除记录 action removes.
    list->setCurrentIndex(records()->index(0, 1));
    QAction* remove = nullptr;
    // Searches the whole window by text, since the action belongs to a context menu; if more than
    // one matches, the last one is kept.
    for (QAction* a : window().findChildren<QAction*>())
        if (a->text() == QStringLiteral("删除记录")) remove = a;
    ASSERT_NE(remove, nullptr);
    remove->trigger();
    ASSERT_EQ(records()->rowCount(), 1);
    EXPECT_NE(readSettingsFile().find(gbk("名字记录=张 明;g;h;i;j;k;l|\n")), std::string::npos);
}

TEST_F(SettingsWindowTest, ADamagedFileIsCopiedBesideItAndTheUserIsToldWhereOnce) {
    // Binary garbage in the middle, and the last record cut off.
    const std::string damaged =
        gbk("[设置]\n姓氏=王\n") + std::string("\x00\xff\x81\n", 4) + gbk("名字记录=王 芳;1;2;3;4;5;6|王 ");
    // The file mixes readable keys, raw bytes that are not GBK, and a last record with no closing
    // "|".
    writeSettingsFile(damaged);
    // The copy's name is the full settings path with .bak added.
    const std::string copy = settingsFile().string() + ".bak";
    openWindow();
    // What could be read is there.
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("编辑框_姓氏"))->text(), QStringLiteral("王"));
    // Two rows: 王 芳 whole and the cut-off 王 kept as a row of its own.
    ASSERT_EQ(records()->rowCount(), 2);
    EXPECT_EQ(records()->cell(0, 1), QStringLiteral("王\r\n芳"));
    // The file as it was, beside it, and the user told where, in Chinese.
    std::ifstream in(copy, std::ios::binary);
    // The copy must match the damaged file byte for byte, the NUL included.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
    QList<QMessageBox*> boxes = messageBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0]->icon(), QMessageBox::Warning);
    EXPECT_TRUE(boxes[0]->text().contains(QString::fromStdString(copy))) << boxes[0]->text().toStdString();
    EXPECT_TRUE(boxes[0]->text().contains(QStringLiteral("已完整复制到"))) << boxes[0]->text().toStdString();

    // Saves rewrite the file; the copy stays as it was and the next start has nothing to tell.
    records()->removeRowAt(1);
    // The close writes a new file with only the remaining record; reading it back finds no damage.
    closeWindow();
    EXPECT_EQ(Settings::read(settingsFile().string()).text(SettingKey::Records), gbk("王 芳;1;2;3;4;5;6|"));
    EXPECT_FALSE(Settings::read(settingsFile().string()).damaged());
    std::ifstream again(copy, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), damaged);
    // The .bak copy from the earlier start is still there, but a start from an undamaged file
    // shows no message.
    openWindow();
    EXPECT_TRUE(messageBoxes().isEmpty());
}

TEST_F(SettingsWindowTest, AnUnwritableFolderIsToldAndTheProgramKeepsRunning) {
    // The config folder lies below a plain file: nobody, not even root, can make it.
    std::filesystem::path blocker = dir() / "blocker";
    { std::ofstream(blocker) << "x"; }
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(blocker.string()));
    MainWindow& w = openWindow();
    QList<QMessageBox*> boxes = messageBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0]->icon(), QMessageBox::Warning);
    EXPECT_TRUE(boxes[0]->text().contains(QString::fromStdString(blocker.string())))
        << boxes[0]->text().toStdString();
    // The spy is attached before close so that it counts the one failed save made while closing.
    QSignalSpy notSaved(&w, &MainWindow::settingsNotSaved);
    w.close();
    EXPECT_EQ(notSaved.size(), 1);
    // A save that fails does not keep the window from closing.
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace lumivo::app::testing
