#pragma once
// Where the program finds and keeps its files.
#include <QString>

namespace lumivo::app {

struct AppPaths {
    QString runDirectory;  // the folder of the program file
    QString dataFile;      // the reference data file, namedata.db
    QString settingsFile;  // config.dat
    QString instanceLock;  // the lock file of the single-instance guard
    QString userManual;    // Help/用户手册.html

    // The places of this program: the data file and the manual beside the program (the build's run
    // directory) or, for an installed program, under <prefix>/share/lumivo; the settings file in the
    // desktop's config folder; the instance lock in the user's runtime folder.
    static AppPaths forThisProgram();
};

// The folder for pages and exports that the program writes: <run directory>/data when it can be
// written, otherwise $XDG_DATA_HOME/lumivo/data. Made when missing; "" when neither can be made.
QString writableDataDirectory(const AppPaths& paths);

}  // namespace lumivo::app
