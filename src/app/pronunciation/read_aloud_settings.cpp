#include "pronunciation/read_aloud_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "gbk_text.h"
#include "settings/ini_document.h"
#include "settings/settings_file.h"

namespace lumivo::app {
namespace {

// A settings file is a few kilobytes; anything far larger is not one.
constexpr qint64 kLargestFile = qint64{4} << 20;
// A day: longer than anyone waits for a name, short enough for a timer.
constexpr double kLongestQuietSeconds = 86400;

}  // namespace

ReadAloudSettings readReadAloudSettings(const QString& settingsFile) {
    ReadAloudSettings settings;
    QFile file(settingsFile);
    if (file.size() > kLargestFile || !file.open(QIODevice::ReadOnly)) return settings;
    const QByteArray bytes = file.readAll();
    IniDocument doc =
        IniDocument::parse(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    const std::string section = toGbk(QStringLiteral("朗读"));
    if (auto service = doc.value(section, toGbk(QStringLiteral("词典服务"))))
        settings.service = parseDictionaryService(*service);
    if (auto seconds = doc.value(section, toGbk(QStringLiteral("等待秒数")))) {
        double value = storedNumber(*seconds);
        if (value > 0) {
            value = std::min(value, kLongestQuietSeconds);
            // At least a millisecond: a zero interval would give the fetch up at once.
            settings.quietLimit =
                std::chrono::milliseconds(std::max<long long>(1, static_cast<long long>(value * 1000)));
        }
    }
    return settings;
}

QString cookieFileBeside(const QString& settingsFile) {
    return QFileInfo(settingsFile).absoluteDir().filePath(QStringLiteral("cookies.txt"));
}

}  // namespace lumivo::app
