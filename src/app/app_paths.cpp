#include "app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "instance_guard.h"
#include "settings/settings_file.h"

namespace lumivo::app {
namespace {

// The file `relative` beside the program, or else in the installed share folder; the place beside
// the program when neither holds it, so that a message names the place the user expects.
QString besideOrShared(const QString& runDirectory, const QString& relative) {
    QString beside = QDir(runDirectory).filePath(relative);
    if (QFileInfo::exists(beside)) return beside;
    QString shared =
        QDir::cleanPath(QDir(runDirectory).filePath(QStringLiteral(LUMIVO_SHARE_FROM_BIN "/") + relative));
    if (QFileInfo::exists(shared)) return shared;
    return beside;
}

}  // namespace

AppPaths AppPaths::forThisProgram() {
    AppPaths paths;
    paths.runDirectory = QCoreApplication::applicationDirPath();
    paths.dataFile = besideOrShared(paths.runDirectory, QStringLiteral("data/namedata.db"));
    paths.settingsFile = QString::fromStdString(defaultSettingsPath());
    paths.instanceLock = InstanceGuard::defaultLockPath();
    paths.userManual = besideOrShared(paths.runDirectory, QStringLiteral("Help/用户手册.html"));
    return paths;
}

QString writableDataDirectory(const AppPaths& paths) {
    QString beside = QDir(paths.runDirectory).filePath(QStringLiteral("data"));
    QFileInfo info(beside);
    if (info.isDir() && info.isWritable()) return beside;
    QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (user.isEmpty()) return {};
    QString folder = QDir(user).filePath(QStringLiteral("lumivo/data"));
    return QDir().mkpath(folder) ? folder : QString();
}

}  // namespace lumivo::app
