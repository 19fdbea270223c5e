#include "settings/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <utility>

#include "settings/ini_document.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

namespace fs = std::filesystem;

// A settings file is a few kilobytes, even with thousands of records; anything far larger is not ours.
constexpr std::uintmax_t kLargestSettingsFile = 64u << 20;
constexpr double kTolerance = 0.0000001;

std::string readWholeFile(const std::string& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec || size > kLargestSettingsFile) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

const std::string& sectionName() {
    return "设置"_gbk;
}

std::string systemError(const std::string& what, int code) {
    return what + ": " + std::strerror(code);
}

// The file a save must replace: the target of a symbolic link rather than the link itself, so that a
// settings file kept elsewhere and linked in stays where it is.
fs::path resolvedTarget(const std::string& path) {
    std::error_code ec;
    fs::path p(path);
    if (fs::is_symlink(p, ec)) {
        fs::path target = fs::weakly_canonical(p, ec);
        if (!ec) return target;
    }
    return p;
}

// Creates a new, empty temporary file beside `target` and returns its descriptor and name.
std::pair<int, std::string> createTempBeside(const fs::path& target, std::string& error) {
    std::string pattern = target.string() + ".tmp-XXXXXX";
    int fd = mkstemp(pattern.data());
    if (fd < 0) {
        error = systemError(pattern, errno);
        return {-1, {}};
    }
    return {fd, pattern};
}

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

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

SettingsValues readSettings(const std::string& path) {
    IniDocument doc = IniDocument::parse(readWholeFile(path));
    auto get = [&](const std::string& key) { return doc.value(sectionName(), key).value_or(std::string()); };
    SettingsValues v;
    v.surname = get("姓氏"_gbk);
    v.sex = get("性别"_gbk);
    v.nameLength = get("名字个数"_gbk);
    v.combineChars = get("组合的字"_gbk);
    v.englishName = get("英文名字"_gbk);
    v.scoredName = get("评分名字"_gbk);
    v.records = get("名字记录"_gbk);
    v.avoidUnfit = get("排除不宜名字"_gbk);
    return v;
}

namespace {

// Creates the folder of `target` when it is missing; false with the reason when that fails.
bool makeFolderOf(const fs::path& target, std::string& error) {
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) error = target.parent_path().string() + ": " + ec.message();
    return !ec;
}

}  // namespace

std::string readWebAddress(const std::string& path) {
    IniDocument doc = IniDocument::parse(readWholeFile(path));
    return doc.value("关于"_gbk, "官方网站"_gbk).value_or(std::string());
}

bool saveSettings(const std::string& path, const SettingsValues& values, std::string& error) {
    error.clear();
    fs::path target = resolvedTarget(path);
    if (!makeFolderOf(target, error)) return false;

    IniDocument doc = IniDocument::parse(readWholeFile(target.string()));
    const std::pair<const std::string&, const std::string&> keys[] = {
        {"姓氏"_gbk, values.surname},         {"性别"_gbk, values.sex},
        {"名字个数"_gbk, values.nameLength},  {"组合的字"_gbk, values.combineChars},
        {"英文名字"_gbk, values.englishName}, {"评分名字"_gbk, values.scoredName},
        {"名字记录"_gbk, values.records},
    };
    for (const auto& [key, value] : keys) doc.setValue(sectionName(), key, value);
    if (!values.avoidUnfit.empty()) doc.setValue(sectionName(), "排除不宜名字"_gbk, values.avoidUnfit);
    std::string text = doc.text();

    auto [fd, tempName] = createTempBeside(target, error);
    if (fd < 0) return false;
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);  // keep the file's mode
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    int writeErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        writeErrno = errno;
    }
    if (ok && std::rename(tempName.c_str(), target.c_str()) != 0) {
        ok = false;
        writeErrno = errno;
    }
    if (!ok) {
        error = systemError(target.string(), writeErrno);
        ::unlink(tempName.c_str());
        return false;
    }
    // Make the rename itself durable: without this a power cut could bring back the old file.
    int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool settingsFolderWritable(const std::string& path, std::string& error) {
    error.clear();
    fs::path target = resolvedTarget(path);
    if (!makeFolderOf(target, error)) return false;
    auto [fd, tempName] = createTempBeside(target, error);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(tempName.c_str());
    return true;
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

}  // namespace lumivo
