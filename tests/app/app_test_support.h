#pragma once
// A main window of its own for each test: settings, data and runtime folders in a temporary
// directory, the reference data from a fixture file the test makes (or none).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <memory>

#include "app_context.h"
#include "main_window.h"
#include "support/fixture_db.h"
#include "time/clock.h"

namespace lumivo::app::testing {

// The day the tests run on, as the date lists see it.
inline const QDate kTestToday{2013, 1, 1};

class AppTest : public ::testing::Test {
  protected:
    AppTest();
    ~AppTest() override;

    // The paths of a run inside the temporary directory; the settings file and the lock come from the
    // desktop variables, as in the program.
    AppPaths paths() const;
    std::filesystem::path dataFile() const { return dir_.path() / "run" / "data" / "namedata.db"; }
    std::filesystem::path settingsFile() const { return dir_.path() / "config" / "lumivo" / "config.dat"; }
    const std::filesystem::path& dir() const { return dir_.path(); }

    // Writes the small fixture data file where the window will look for it; an open window is closed first.
    void writeDataFile(int poetColumns = 4);
    void writeDataFile(const lumivo::testing::FixtureOptions& options);
    // Writes the settings file (bytes as given).
    void writeSettingsFile(const std::string& bytes);
    std::string readSettingsFile() const;

    // A new main window through its creation handler; the previous one, if any, is closed first.
    MainWindow& openWindow();
    // Closes the window (its shutdown runs) and forgets it.
    void closeWindow();
    MainWindow& window() { return *window_; }

    template <class T>
    T* control(const QString& name) {
        T* found = window_->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Message boxes open over the window right now.
    QList<QMessageBox*> messageBoxes() const;
    // The clock of the date lists: it stands on kTestToday until a test moves it.
    ManualClock& clock() { return clock_; }

  private:
    lumivo::testing::TempDir dir_;
    ManualClock clock_;
    std::unique_ptr<AppContext> context_;
    std::unique_ptr<MainWindow> window_;
};

// Types `text` into a widget key by key, as a keyboard (or an input method) delivers it.
void typeInto(QWidget* widget, const QString& text);

// GBK bytes of a UTF-8 literal.
std::string gbk(std::string_view utf8);

}  // namespace lumivo::app::testing
