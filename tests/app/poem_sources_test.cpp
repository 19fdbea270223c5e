// 从诗集中找名字 on the 诗词起名 page, driven through the window: the collection, 生成, the list with
// the source line as its last column and tooltip, and the export that keeps the source.
#include <sqlite3.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <filesystem>
#include <fstream>

#include "app_test_support.h"
#include "gbk_text.h"
#include "generation/generation_controller.h"
#include "name_list_view.h"
#include "shell_open.h"

namespace lumivo::app::testing {
namespace {

namespace fs = std::filesystem;

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class PoemSourcesTest : public AppTest {
  protected:
    void TearDown() override { setShellOpener({}); }

    // Two odes of 诗经 and a Tang poem, each collection one run of Ids.
    MainWindow& openWithCollections() {
        lumivo::testing::writeFixtureDb(dataFile(), {.builtinChars = true});
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(dataFile().c_str(), &db), SQLITE_OK);
        for (const char* sql : {
                 "insert into ND_全唐诗 values (1, '郑风·甲', '诗经', '明月清风，安宁。', '', 0)",
                 "insert into ND_全唐诗 values (2, '小雅·乙', '诗经', '静思', '', 0)",
                 "insert into ND_全唐诗 values (3, '丙', '李白', '秋雪', '', 0)",
                 "insert into ND_诗集 values (1, '诗经', 1, 2)",
                 "insert into ND_诗集 values (2, '唐诗', 3, 3)",
             })
            EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
        MainWindow& w = openWindow();
        QSignalSpy loaded(w.referenceLoader(), &ReferenceLoader::finished);
        EXPECT_TRUE(loaded.wait(20000));
        setShellOpener([this](const QUrl& url) {
            opened.append(url.toLocalFile());
            return true;
        });
        return w;
    }

    QStringList opened;
};

TEST_F(PoemSourcesTest, AParentFindsNamesInACollectionAndExportsThemWithTheirLines) {
    MainWindow& w = openWithCollections();
    control<QLineEdit>(u("编辑框_姓氏"))->setText(u("张"));
    control<QComboBox>(u("组合框_性别"))->setCurrentText(u("女"));
    control<QComboBox>(u("组合框_诗集"))->setCurrentText(u("诗经"));
    auto* jobs = w.findChild<GenerationController*>();
    QSignalSpy finished(jobs, &GenerationController::jobFinished);
    QTest::mouseClick(control<QPushButton>(u("按钮_诗集生成")), Qt::LeftButton);
    ASSERT_TRUE(finished.wait(60000));

    EXPECT_EQ(control<QTabWidget>(u("高级选择夹2"))->currentIndex(), 3);
    const NameListModel* names = nameListModel(control<QTableView>(u("超级列表框_出处列表")));
    ASSERT_EQ(names->columnCount(), 10);
    EXPECT_EQ(names->headerData(8, Qt::Horizontal).toString(), u("出处"));
    EXPECT_EQ(names->headerData(9, Qt::Horizontal).toString(), u("名字评价"));
    // 月清 安宁 静思: the Tang poem's 秋雪 is not in 诗经, 清风 is a boy's name, 明清, 月风 and 明风 stand
    // apart in their line, which no classic name makes good, and 明月清风 gives one name, its best.
    ASSERT_EQ(names->rowCount(), 3);
    QStringList listed;
    for (int r = 0; r < names->rowCount(); ++r) {
        listed << names->cell(r, 1);
        EXPECT_EQ(names->cell(r, 0), QString::number(r + 1));
        EXPECT_TRUE(names->cell(r, 8).endsWith(u("》）"))) << names->cell(r, 8).toStdString();
        EXPECT_EQ(names->index(r, 1).data(Qt::ToolTipRole).toString(), names->cell(r, 8));
    }
    const int row = static_cast<int>(listed.indexOf(u("张静思")));
    ASSERT_GE(row, 0);
    EXPECT_EQ(names->cell(row, 8), u("静思（诗经《小雅·乙》）"));
    EXPECT_FALSE(listed.contains(u("张秋雪")));

    QTest::mouseClick(control<QPushButton>(u("按钮_诗集导出")), Qt::LeftButton);
    const fs::path file = dir() / "run" / "data" / "SourceNameList.txt";
    std::ifstream in(file, std::ios::binary);
    const QString text = fromGbk(std::string(std::istreambuf_iterator<char>(in), {}));
    EXPECT_TRUE(text.startsWith(
        u("编号    姓名    简体笔划    繁体笔划    五行    五格    三才    评分    出处\r\n")));
    const QString line = names->row(row).join(u("    "));
    EXPECT_TRUE(text.contains(line + u("\r\n"))) << line.toStdString();
    EXPECT_EQ(opened, QStringList{QString::fromStdString(file.string())});
}

}  // namespace
}  // namespace lumivo::app::testing
