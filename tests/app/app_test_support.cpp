/*
 * Gives each widget test its own temporary directory: the constructor points the XDG config, data
 * and runtime variables into it and fixes the date clock, and openWindow builds a fresh AppContext
 * whose paths lie under it, then a MainWindow on that context. closeWindow always tears the window
 * down before its context, and writeDataFile closes the window before rewriting the data file. The
 * remaining helpers read and write the settings file as raw bytes and collect the visible message
 * boxes.
 */
#include "app_test_support.h"

#include "date_lists.h"

#include <sys/stat.h>

#include <fstream>

#include "settings/settings_file.h"
#include "text/gbk.h"

namespace lumivo::app::testing {

namespace fs = std::filesystem;

std::string gbk(std::string_view utf8) {
    return utf8ToGbk(utf8);
}

void typeInto(QWidget* widget, const QString& text) {
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

AppTest::AppTest() {
    fs::create_directories(dir_.path() / "runtime");
    ::chmod((dir_.path() / "runtime").c_str(), 0700);
    fs::create_directories(dir_.path() / "run" / "data");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((dir_.path() / "config").string()));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((dir_.path() / "share").string()));
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString((dir_.path() / "runtime").string()));
    // Every test's today is the same day, so that the date lists open the same way.
    clock_.setToday({kTestToday.year(), kTestToday.month(), kTestToday.day()});
    setDateClock(&clock_);
}

AppTest::~AppTest() {
    // The window is built on `*context_`, so it goes first; the clock is unhooked because `clock_`
    // dies with the fixture.
    window_.reset();
    context_.reset();
    setDateClock(nullptr);
}

AppPaths AppTest::paths() const {
    AppPaths p;
    p.runDirectory = QString::fromStdString((dir_.path() / "run").string());
    p.dataFile = QString::fromStdString(dataFile().string());
    p.settingsFile = QString::fromStdString(defaultSettingsPath());
    p.instanceLock = InstanceGuard::defaultLockPath();
    p.userManual = QString::fromStdString((dir_.path() / "run" / "Help" / "用户手册.html").string());
    return p;
}

void AppTest::writeDataFile(int poetColumns) { writeDataFile({.poetColumns = poetColumns}); }

void AppTest::writeDataFile(const lumivo::testing::FixtureOptions& options) {
    // A window still open may be loading the file at this moment; its reader would lock the writer out.
    closeWindow();
    lumivo::testing::writeFixtureDb(dataFile(), options);
}

// Binary, so that GBK bytes reach the file unchanged.
void AppTest::writeSettingsFile(const std::string& bytes) {
    fs::create_directories(settingsFile().parent_path());
    std::ofstream out(settingsFile(), std::ios::binary);
    out << bytes;
}

std::string AppTest::readSettingsFile() const {
    std::ifstream in(settingsFile(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Any earlier window and context go first, so at most one of each exists; a failed start fails the
// test but the window is still returned.
MainWindow& AppTest::openWindow() {
    closeWindow();
    context_ = std::make_unique<AppContext>();
    context_->paths = paths();
    window_ = std::make_unique<MainWindow>(*context_);
    EXPECT_TRUE(window_->onMainWindowCreated());
    return *window_;
}

void AppTest::closeWindow() {
    if (window_) window_->close();
    window_.reset();
    context_.reset();
}

// Hidden boxes are left out; with no window the list is empty.
QList<QMessageBox*> AppTest::messageBoxes() const {
    QList<QMessageBox*> boxes;
    if (!window_) return boxes;
    for (QMessageBox* box : window_->findChildren<QMessageBox*>())
        if (box->isVisible()) boxes.append(box);
    return boxes;
}

}  // namespace lumivo::app::testing
