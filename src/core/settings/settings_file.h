#pragma once
// The settings file: the main window's last inputs and the records list, in section "设置" of a GBK
// INI file, plus the web address shown by the about window in a section of its own.
#include <string>

namespace lumivo {

// The values of the seven keys as stored (GBK); a missing key reads as "".
struct SettingsValues {
    std::string surname;       // 姓氏
    std::string sex;           // 性别: the index of the chosen item, as text
    std::string nameLength;    // 名字个数: the index of the chosen item, as text
    std::string combineChars;  // 组合的字
    std::string englishName;   // 英文名字
    std::string scoredName;    // 评分名字
    std::string records;       // 名字记录: the records text (settings/records_text.h)
    std::string avoidUnfit;    // 排除不宜名字: "1" when 排除谐音不雅、字义不佳的名字 is on; written only when set
};

// $XDG_CONFIG_HOME/lumivo/config.dat, or ~/.config/lumivo/config.dat when that variable is unset,
// empty or not an absolute path.
std::string defaultSettingsPath();

// Reads the seven keys. A missing, unreadable, empty, truncated or foreign file reads as all keys
// missing (or as those that survive), never as an error.
SettingsValues readSettings(const std::string& path);

// The web address of the about window ("关于" / "官方网站"), "" when none is set.
std::string readWebAddress(const std::string& path);

// Writes the seven keys into section "设置" in their fixed order, keeping everything else the file
// holds. The text goes to a temporary file beside it which is then renamed over it, so a crash or a
// full disk never leaves a half-written file. Creates the folder when needed. On failure returns
// false and sets `error` (the path and the system's reason, UTF-8); the old file is left as it was.
bool saveSettings(const std::string& path, const SettingsValues& values, std::string& error);

// True when a settings file could be written at `path` (its folder exists or can be made, and a file
// can be created in it). Leaves no file behind.
bool settingsFolderWritable(const std::string& path, std::string& error);

// A stored number: the leading decimal number of the text (blanks before it allowed), 0 when the
// text is empty or does not begin with one.
double storedNumber(const std::string& text);

// 性别 read back: the item index, 1 ("女") when the number differs from 0, else 0 ("男").
int sexIndexFromStored(const std::string& text);

// 名字个数 read back: the item index, 1 ("二字") when the number equals 1, else 0 ("一字").
int nameLengthIndexFromStored(const std::string& text);

}  // namespace lumivo
