#pragma once
// The program's one way to write a file: the bytes go to a temporary file beside the target, which is
// renamed over it once it is whole. A reader (or the next start, after a crash or a full disk) sees
// the old file or the new one, never half of one. Every failure comes back as a value with the path
// and the system's reason.
#include <filesystem>
#include <string>
#include <string_view>

namespace lumivo {

struct WriteResult {
    std::string error;  // UTF-8: the path and the reason; "" when the file was written
    bool ok() const { return error.empty(); }
};

// Whether the new file must survive a power cut as soon as the call returns (settings, the data file)
// or only has to be whole (pages read back at once, exports).
enum class Durability { Synced, Unsynced };

// A file that replaces `target` when committed. The temporary file lives beside the target (the
// rename must not cross file systems); the folder must exist. A symbolic link at the
// target is followed, so that a file kept elsewhere and linked in stays where it is, and the old
// file's permissions carry over (a new file is
// readable by its owner only). Destroyed without commit(), it removes the temporary file.
class ReplacementFile {
  public:
    explicit ReplacementFile(const std::filesystem::path& target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Why the temporary file could not be made; "" when it exists.
    const std::string& openError() const { return openError_; }
    // The temporary file, for writers that open it themselves (SQLite).
    const std::filesystem::path& temporaryPath() const { return temporary_; }

    // Appends bytes to the temporary file.
    WriteResult write(std::string_view bytes);
    // Flushes (for Synced: to the disk), closes and renames the temporary file over the target.
    WriteResult commit(Durability durability);

  private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::string openError_;
    int fd_ = -1;
    bool committed_ = false;
};

// Makes the folder of `target` (of the file a link there points to) when it is missing. Only for the
// program's own places: a folder named by the user is never made behind their back.
WriteResult makeFolderFor(const std::filesystem::path& target);

// Replaces `target` with `bytes` through a ReplacementFile.
WriteResult replaceFile(const std::filesystem::path& target, std::string_view bytes,
                        Durability durability = Durability::Synced);

}  // namespace lumivo
