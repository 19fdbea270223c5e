/*
 * Works out the program's places on disk. forThisProgram fills AppPaths from the program folder,
 * the settings module and the instance guard, and looks up shipped files through findShippedFile.
 * writableDataDirectory picks the folder where written pages and exports go.
 */
#include "app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "files/data_location.h"
#include "instance_guard.h"
#include "settings/settings_file.h"

namespace lumivo::app {
namespace {

// Converts to and from the local file-name encoding on both sides, so that non-ASCII paths such as
// 用户手册.html survive the std::string interface.
QString shipped(const QString& runDirectory, const QString& relative) {
    return QFile::decodeName(findShippedFile(QFile::encodeName(runDirectory).toStdString(),
                                             QFile::encodeName(relative).toStdString())
                                 .c_str());
}

}  // namespace

AppPaths AppPaths::forThisProgram() {
    AppPaths paths;
    paths.runDirectory = QCoreApplication::applicationDirPath();
    paths.dataFile = shipped(paths.runDirectory, QStringLiteral("data/namedata.db"));
    paths.settingsFile = QString::fromStdString(defaultSettingsPath());
    paths.instanceLock = InstanceGuard::defaultLockPath();
    paths.userManual = shipped(paths.runDirectory, QStringLiteral("Help/用户手册.html"));
    return paths;
}

QString writableDataDirectory(const AppPaths& paths) {
    QString beside = QDir(paths.runDirectory).filePath(QStringLiteral("data"));
    QFileInfo info(beside);
    // The data folder beside the program is used only when it already exists and is writable; it
    // is never created here.
    if (info.isDir() && info.isWritable()) return beside;
    QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (user.isEmpty()) return {};
    QString folder = QDir(user).filePath(QStringLiteral("lumivo/data"));
    // mkpath also succeeds when the folder already exists; only a failure to create it gives "".
    return QDir().mkpath(folder) ? folder : QString();
}

}  // namespace lumivo::app
