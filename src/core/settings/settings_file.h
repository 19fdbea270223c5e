#pragma once
// The settings file: a GBK INI file with the main window's last inputs and the records list in
// section "设置", and the hand-set keys of other sections (settings/setting_keys.h). It is read once
// at start; every save writes the program's keys and keeps everything else the file holds.
#include <map>
#include <optional>
#include <string>

#include "files/file_writer.h"
#include "settings/setting_keys.h"

namespace lumivo {

class Settings {
  public:
    Settings() = default;

    // Reads the file at `path` (a file-system path). A missing, unreadable, empty, truncated or foreign
    // file reads as the keys that survive (the others at their defaults), never as an error; damaged()
    // tells whether anything was lost on the way.
    static Settings read(const std::string& path);

    const std::string& path() const { return path_; }

    // The value of a key as stored (GBK), or its default when the file does not hold it.
    const std::string& text(SettingKey key) const;
    // A Number key read as storedNumber() reads it.
    double number(SettingKey key) const;
    // Sets the value the next save writes (for a key the program does not write: the value this run
    // uses).
    void set(SettingKey key, std::string value);

    // True when the reading was not clean: a line that is not GBK or holds a NUL byte (binary
    // garbage, a file cut in the middle of a character), or a records text that does not parse
    // (a record cut off, or with other than seven fields). What could be read is still read.
    bool damaged() const { return damaged_; }
    // Where a damaged file is kept: config.dat.bak beside it.
    std::string damagedCopyPath() const { return path_ + ".bak"; }
    // Writes the file exactly as it was read to damagedCopyPath(); nothing to do for a clean file.
    WriteResult keepDamagedCopy();

    // Writes the program's keys (in the table's order) into the file as it now is on disk, keeping
    // its other sections, keys and comments, through a temporary file and a rename. After a damaged
    // read the damaged copy is kept first (the file is not overwritten when that copy cannot be
    // written), and the unreadable lines are left out of the file.
    WriteResult save();

  private:
    std::string path_;
    std::map<SettingKey, std::string> values_;
    std::string bytesRead_;  // the file as read, for the damaged copy
    bool readWhole_ = true;
    bool damaged_ = false;
    bool copyKept_ = false;
};

// $XDG_CONFIG_HOME/lumivo/config.dat, or ~/.config/lumivo/config.dat when that variable is unset,
// empty or not an absolute path.
std::string defaultSettingsPath();

// True when a settings file could be written at `path` (its folder exists or can be made, and a file
// can be created in it). Leaves no file behind; `error` gets the path and the reason otherwise.
bool settingsFolderWritable(const std::string& path, std::string& error);

// A stored number: the leading decimal number of the text (blanks before it allowed), 0 when the
// text is empty or does not begin with one.
double storedNumber(const std::string& text);

// 性别 read back: the item index, 1 ("女") when the number differs from 0, else 0 ("男").
int sexIndexFromStored(const std::string& text);

// 名字个数 read back: the item index, 1 ("二字") when the number equals 1, else 0 ("一字").
int nameLengthIndexFromStored(const std::string& text);

// The baby's birth date and time as 出生日期 keeps it.
struct StoredBirthDate {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    bool operator==(const StoredBirthDate&) const = default;
};
// "1990-05-06 07:30".
std::string storedBirthDate(const StoredBirthDate& date);
// 出生日期 read back: nothing for an empty text, a text of another form, or a date that does not exist
// or lies outside the years 1901 to 2048 (the date lists then open at today).
std::optional<StoredBirthDate> birthDateFromStored(const std::string& text);

// 起名模式 read back: the mode's index 0 to 6; anything else reads as 0 (经典起名).
int namingModeIndexFromStored(const std::string& text);

}  // namespace lumivo
