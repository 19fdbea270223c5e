// The table of the naming modes, row by row: every mode of the first page and 从诗集中找名字 has its
// page, each list a job fills is reached, and every control a job's events name is a control of the
// window.
#include <QAction>
#include <QPushButton>
#include <map>
#include <set>

#include "app_test_support.h"
#include "mode_table.h"
#include "naming_modes.h"
#include "pages/mode_page.h"

namespace lumivo::app::testing {
namespace {

class ModeTableTest : public AppTest {
  protected:
    // Whether each button and action of the window is enabled.
    std::map<const QObject*, bool> enabledStates() {
        std::map<const QObject*, bool> states;
        for (const QPushButton* b : window().findChildren<QPushButton*>()) states[b] = b->isEnabled();
        for (const QAction* a : window().findChildren<QAction*>()) states[a] = a->isEnabled();
        return states;
    }
};

TEST_F(ModeTableTest, EveryModeHasItsPageAndEveryListItsModel) {
    writeDataFile();
    MainWindow& w = openWindow();
    ModeTable& table = w.modes();
    for (const ModeEntry& entry : modeEntries())
        EXPECT_NE(table.rowOf(entry.mode), nullptr) << QString::fromUtf16(entry.caption).toStdString();
    ASSERT_NE(table.rowOf(lumivo::NamingMode::PoemSources), nullptr);

    std::set<const NameListModel*> lists;
    for (const ModeTable::Row& row : table.rows()) {
        EXPECT_EQ(w.pageControl()->widget(row.pageIndex), dynamic_cast<QWidget*>(row.page));
        if (!row.list) continue;
        const NameListModel* model = table.listOf(*row.list);
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(lists.insert(model).second) << "two modes fill one list";
    }
    EXPECT_EQ(table.listOf(ResultList::English), nullptr);  // a list of texts
}

TEST_F(ModeTableTest, EveryControlAJobNamesTurnsExactlyOneControlOfTheWindow) {
    writeDataFile();
    MainWindow& w = openWindow();
    ModeTable& table = w.modes();
    std::set<JobControl> named(controlsOffWhileAnyJobRuns().begin(), controlsOffWhileAnyJobRuns().end());
    named.insert(controlsOnWhenAnyJobEnds().begin(), controlsOnWhenAnyJobEnds().end());
    for (const ModeTable::Row& row : table.rows()) {
        const ModeControls& controls = modeControls(row.mode);
        named.insert(controls.offWhileRunning.begin(), controls.offWhileRunning.end());
        named.insert(controls.onWhenCompleted.begin(), controls.onWhenCompleted.end());
        if (controls.pause) named.insert(*controls.pause);
    }
    std::set<const QObject*> reached;
    for (JobControl control : named) {
        table.setJobControlEnabled(control, true);
        const auto before = enabledStates();
        table.setJobControlEnabled(control, false);
        const auto after = enabledStates();
        std::vector<const QObject*> changed;
        for (const auto& [object, enabled] : before)
            if (after.at(object) != enabled) changed.push_back(object);
        ASSERT_EQ(changed.size(), 1u) << static_cast<int>(control);
        EXPECT_TRUE(reached.insert(changed.front()).second) << "two controls turn one button";
        table.setJobControlEnabled(control, true);
    }
}

}  // namespace
}  // namespace lumivo::app::testing
