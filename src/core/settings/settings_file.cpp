#include "settings/settings_file.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "chart/chart_calendar.h"
#include "settings/ini_document.h"
#include "settings/records_text.h"

namespace lumivo {
namespace {

namespace fs = std::filesystem;

// A settings file is a few kilobytes, even with thousands of records; anything far larger is not ours.
constexpr std::uintmax_t kLargestSettingsFile = 64u << 20;
constexpr double kTolerance = 0.0000001;

// The file's bytes; false when there is a file that could not be read whole (too large, unreadable).
bool readWholeFile(const std::string& path, std::string& text) {
    text.clear();
    std::error_code ec;
    if (!fs::exists(path, ec)) return true;
    auto size = fs::file_size(path, ec);
    if (ec || size > kLargestSettingsFile) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.resize(static_cast<size_t>(size));
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    return true;
}

}  // namespace

Settings Settings::read(const std::string& path) {
    Settings settings;
    settings.path_ = path;
    const bool whole = settings.readWhole_ = readWholeFile(path, settings.bytesRead_);
    const IniDocument doc = IniDocument::parse(settings.bytesRead_);
    for (const SettingDef& def : settingDefs())
        if (auto value = doc.value(def.section, def.name)) settings.values_[def.key] = std::move(*value);
    settings.damaged_ =
        !whole || doc.hasUnreadableLines() || !recordsTextIsWhole(settings.text(SettingKey::Records));
    return settings;
}

const std::string& Settings::text(SettingKey key) const {
    auto it = values_.find(key);
    return it != values_.end() ? it->second : settingDef(key).defaultValue;
}

double Settings::number(SettingKey key) const {
    return storedNumber(text(key));
}

void Settings::set(SettingKey key, std::string value) {
    values_[key] = std::move(value);
}

WriteResult Settings::keepDamagedCopy() {
    if (!damaged_ || copyKept_) return {};
    WriteResult kept;
    if (readWhole_) {
        kept = replaceFile(damagedCopyPath(), bytesRead_);
    } else {
        // Too large or unreadable when it was read: the copy is made from the file itself.
        std::error_code ec;
        fs::copy_file(path_, damagedCopyPath(), fs::copy_options::overwrite_existing, ec);
        if (ec) kept.error = damagedCopyPath() + ": " + ec.message();
    }
    copyKept_ = kept.ok();
    return kept;
}

WriteResult Settings::save() {
    if (WriteResult folder = makeFolderFor(path_); !folder.ok()) return folder;
    if (WriteResult kept = keepDamagedCopy(); !kept.ok()) return kept;
    // The file as it is now: a section edited by hand while the program ran is kept too.
    std::string current;
    readWholeFile(path_, current);
    IniDocument doc = IniDocument::parse(current);
    // What could not be read lives on in the damaged copy; left here it would count as damage at
    // every start.
    if (damaged_) doc.dropUnreadableLines();
    for (const SettingDef& def : settingDefs()) {
        if (!def.written) continue;
        if (def.onlyOnceSet && text(def.key) == def.defaultValue && !doc.value(def.section, def.name))
            continue;
        doc.setValue(def.section, def.name, text(def.key));
    }
    return replaceFile(path_, doc.text());
}

std::string defaultSettingsPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    fs::path base;
    if (config != nullptr && config[0] == '/') {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        base = fs::path(home != nullptr && home[0] != '\0' ? home : "/tmp") / ".config";
    }
    return (base / "lumivo" / "config.dat").string();
}

bool settingsFolderWritable(const std::string& path, std::string& error) {
    if (WriteResult folder = makeFolderFor(path); !folder.ok()) {
        error = folder.error;
        return false;
    }
    // A replacement file that is never committed: made and removed again.
    ReplacementFile probe(path);
    error = probe.openError();
    return error.empty();
}

double storedNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Only a digit or a decimal point may start the number: "inf", "nan" and hexadecimal are not
    // numbers in this file.
    if (i >= text.size() || !(std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.')) return 0;
    double value = 0;
    auto result =
        std::from_chars(text.data() + i, text.data() + text.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) return negative ? -HUGE_VAL : HUGE_VAL;
    if (result.ec != std::errc()) return 0;
    return negative ? -value : value;
}

int sexIndexFromStored(const std::string& text) {
    return std::fabs(storedNumber(text)) > kTolerance ? 1 : 0;
}

int nameLengthIndexFromStored(const std::string& text) {
    return std::fabs(storedNumber(text) - 1.0) <= kTolerance ? 1 : 0;
}

std::string storedBirthDate(const StoredBirthDate& d) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", d.year, d.month, d.day, d.hour, d.minute);
    return text;
}

std::optional<StoredBirthDate> birthDateFromStored(const std::string& text) {
    // Exactly the written form: digits where they belong, the separators between them, nothing after.
    static constexpr std::string_view kForm = "0000-00-00 00:00";
    if (text.size() != kForm.size()) return std::nullopt;
    for (size_t i = 0; i < kForm.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (kForm[i] == '0' ? !digit : text[i] != kForm[i]) return std::nullopt;
    }
    auto number = [&](size_t at, size_t length) { return std::stoi(text.substr(at, length)); };
    const StoredBirthDate d{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2)};
    if (d.year < 1901 || d.year > 2048 || d.minute > 59) return std::nullopt;
    if (!birthMomentExists(BirthMoment{d.year, d.month, d.day, d.hour})) return std::nullopt;
    return d;
}

int namingModeIndexFromStored(const std::string& text) {
    const double n = storedNumber(text);
    for (int mode = 0; mode <= 6; ++mode)
        if (std::fabs(n - mode) <= kTolerance) return mode;
    return 0;
}

}  // namespace lumivo
