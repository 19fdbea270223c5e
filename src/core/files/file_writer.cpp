#include "files/file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace lumivo {
namespace {

namespace fs = std::filesystem;

std::string systemError(const fs::path& path, int code) {
    return path.string() + ": " + std::strerror(code);
}

fs::path followedLink(const fs::path& target) {
    std::error_code ec;
    if (fs::is_symlink(target, ec)) {
        fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec) return resolved;
    }
    return target;
}

// The process's umask, read where reading it changes nothing (umask() itself would set it, a race with
// any other thread that creates a file meanwhile).
mode_t processUmask() {
    static const mode_t mask = [] {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
        return static_cast<mode_t>(022);
    }();
    return mask;
}

}  // namespace

WriteResult makeFolderFor(const fs::path& target) {
    const fs::path folder = followedLink(target).parent_path();
    if (folder.empty()) return {};
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return {folder.string() + ": " + ec.message()};
    return {};
}

ReplacementFile::ReplacementFile(const fs::path& target) : target_(followedLink(target)) {
    std::string pattern = target_.string() + ".tmp-XXXXXX";
    fd_ = ::mkstemp(pattern.data());
    if (fd_ < 0) {
        openError_ = systemError(pattern, errno);
        return;
    }
    temporary_ = pattern;
    // A replaced file keeps its mode; a new one gets what any new file of the user gets (0666 less the
    // umask), not mkstemp's owner-only mode, so an export or the data file reads like any other file.
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0) {
        ::fchmod(fd_, old.st_mode & 07777);
    } else {
        ::fchmod(fd_, 0666 & ~processUmask());
    }
}

ReplacementFile::~ReplacementFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

WriteResult ReplacementFile::write(std::string_view bytes) {
    if (!openError_.empty()) return {openError_};
    if (fd_ < 0) return {systemError(temporary_, EBADF)};
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return {systemError(target_, n < 0 ? errno : ENOSPC)};
        done += static_cast<size_t>(n);
    }
    return {};
}

WriteResult ReplacementFile::commit(Durability durability) {
    if (!openError_.empty()) return {openError_};
    if (committed_) return {};
    if (fd_ >= 0) {
        if (durability == Durability::Synced && ::fsync(fd_) != 0) return {systemError(target_, errno)};
        const int closed = ::close(fd_);
        fd_ = -1;
        if (closed != 0) return {systemError(target_, errno)};
    }
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) return {systemError(target_, errno)};
    committed_ = true;
    if (durability == Durability::Synced) {
        // The rename itself must reach the disk too, or a power cut could bring the old file back.
        const fs::path folder = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
        int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return {};
}

WriteResult replaceFile(const fs::path& target, std::string_view bytes, Durability durability) {
    ReplacementFile file(target);
    if (WriteResult r = file.write(bytes); !r.ok()) return r;
    return file.commit(durability);
}

}  // namespace lumivo
