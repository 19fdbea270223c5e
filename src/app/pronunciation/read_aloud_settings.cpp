#include "pronunciation/read_aloud_settings.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "settings/settings_file.h"

namespace lumivo::app {
namespace {

// A day: longer than anyone waits for a name, short enough for a timer.
constexpr double kLongestQuietSeconds = 86400;

}  // namespace

ReadAloudSettings readAloudSettings(const Settings& stored) {
    ReadAloudSettings settings;
    if (const std::string& service = stored.text(SettingKey::DictionaryService); !service.empty())
        settings.service = parseDictionaryService(service);
    double value = stored.number(SettingKey::QuietSeconds);
    if (value > 0) {
        value = std::min(value, kLongestQuietSeconds);
        // At least a millisecond: a zero interval would give the fetch up at once.
        settings.quietLimit =
            std::chrono::milliseconds(std::max<long long>(1, static_cast<long long>(value * 1000)));
    }
    return settings;
}

QString cookieFileBeside(const QString& settingsFile) {
    return QFileInfo(settingsFile).absoluteDir().filePath(QStringLiteral("cookies.txt"));
}

}  // namespace lumivo::app
