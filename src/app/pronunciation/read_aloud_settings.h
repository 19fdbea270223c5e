#pragma once
// The reading aloud of English names reads its settings from section "朗读" of the settings file, a
// section of its own beside "设置":
//
//   [朗读]
//   词典服务=HOST[:PORT]   the dictionary service asked for a name's spoken form; none: local speech
//   等待秒数=90            how long a fetch may wait without the window getting any event
#include <QString>
#include <chrono>
#include <optional>

#include "pronunciation/dictionary_address.h"
#include "pronunciation/page_fetch.h"

namespace lumivo {
class Settings;
}

namespace lumivo::app {

struct ReadAloudSettings {
    // None when the key is missing, empty or not a HOST[:PORT].
    std::optional<DictionaryService> service;
    // The quiet wait; a missing, zero or negative value gives the usual 90 seconds.
    std::chrono::milliseconds quietLimit = kQuietFetchLimit;
};

// The settings as the settings file held them at start; a missing or unreadable file gives none.
ReadAloudSettings readAloudSettings(const Settings& stored);

// The cookie file of the dictionary service: cookies.txt in the settings file's folder.
QString cookieFileBeside(const QString& settingsFile);

}  // namespace lumivo::app
