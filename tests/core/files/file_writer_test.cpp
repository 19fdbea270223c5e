// The one file writer: a file is replaced whole or not at all, and a failure says where and why.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "files/data_location.h"
#include "files/file_writer.h"
#include "support/fixture_db.h"

namespace lumivo {
namespace {

namespace fs = std::filesystem;

// Reads the file back in binary mode, so the NUL byte and any line endings come back unchanged; a
// file that cannot be opened gives an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Counts only the direct entries of a folder, so a leftover temporary file beside the target would
// raise the count above one.
size_t entries(const fs::path& folder) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(FileWriter, ReplacesTheFileWholeAndLeavesNothingBeside) {
    testing::TempDir dir;
    const fs::path file = dir.path() / "made" / "on" / "demand.txt";
    // The two missing folders are made here; the later test shows that replaceFile does not create
    // a missing parent folder by itself.
    ASSERT_TRUE(makeFolderFor(file).ok());
    // Both durability modes must give the same result: the new contents, the old permissions and
    // no extra entry.
    for (Durability durability : {Durability::Synced, Durability::Unsynced}) {
        ASSERT_TRUE(replaceFile(file, "first", durability).ok());
        ::chmod(file.c_str(), 0640);
        // The length of 12 is given explicitly so that the NUL byte and "bytes" after it are
        // written; the bare literal would stop at the NUL.
        ASSERT_TRUE(replaceFile(file, std::string("second\0bytes", 12), durability).ok());
        EXPECT_EQ(readFile(file), std::string("second\0bytes", 12));
        // The 0640 set on the old file must still hold after it is replaced: owner read and write,
        // group read, nothing for others.
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        EXPECT_EQ(entries(file.parent_path()), 1u);
    }
}

TEST(FileWriter, AFileNotCommittedLeavesTheOldOneAndNoTrace) {
    testing::TempDir dir;
    const fs::path file = dir.path() / "kept.txt";
    ASSERT_TRUE(replaceFile(file, "old").ok());
    {
        // The replacement is dropped without being committed, so its temporary file must vanish
        // when it goes out of scope and the old contents must stay.
        ReplacementFile half(file);
        ASSERT_TRUE(half.write("new but never finished").ok());
        EXPECT_TRUE(fs::exists(half.temporaryPath()));
    }
    EXPECT_EQ(readFile(file), "old");
    EXPECT_EQ(entries(dir.path()), 1u);
}

TEST(FileWriter, FailuresComeBackWithThePathAndTheReason) {
    testing::TempDir dir;
    const fs::path blocker = dir.path() / "a-file";
    ASSERT_TRUE(replaceFile(blocker, "x").ok());
    struct Case {
        fs::path target;
        const char* named;
    };
    // Each case pairs a target with a piece of text that the error message must contain, so a
    // failure names where it happened.
    const Case cases[] = {
        {dir.path() / "missing" / "it.txt", "missing"},  // a folder that is not there is not made
        {blocker / "below" / "it.txt", "a-file"},        // nor one below a file
        {dir.path(), "lumivo-test"},                     // a folder stands where the file should go
    };
    for (const Case& c : cases) {
        WriteResult r = replaceFile(c.target, "bytes");
        EXPECT_FALSE(r.ok()) << c.target;
        EXPECT_NE(r.error.find(c.named), std::string::npos) << r.error;
    }
    // makeFolderFor also fails when a plain file stands where a parent folder would have to be.
    EXPECT_FALSE(makeFolderFor(blocker / "below" / "it.txt").ok());
    EXPECT_EQ(readFile(blocker), "x");
    // None of the failed writes may leave a temporary file behind; only the blocker remains.
    EXPECT_EQ(entries(dir.path()), 1u);
}

TEST(DataLocation, BesideTheProgramFirstThenTheInstalledShareFolder) {
    testing::TempDir dir;
    const fs::path bin = dir.path() / "prefix" / "bin";
    const fs::path relative = fs::path("data") / "namedata.db";
    fs::create_directories(bin);
    // Neither place holds it: the place beside the program, which a message then names.
    EXPECT_EQ(findShippedFile(bin, relative), bin / relative);
    const fs::path installed = dir.path() / "prefix" / "share" / "lumivo" / relative;
    ASSERT_TRUE(makeFolderFor(installed).ok());
    ASSERT_TRUE(replaceFile(installed, "installed").ok());
    // Once a copy exists under prefix/share/lumivo, it is found there, because nothing lies beside
    // the program yet.
    EXPECT_EQ(findShippedFile(bin, relative), dir.path() / "prefix" / "share" / "lumivo" / relative);
    ASSERT_TRUE(makeFolderFor(bin / relative).ok());
    ASSERT_TRUE(replaceFile(bin / relative, "built").ok());
    // A copy beside the program wins over the installed one when both exist.
    EXPECT_EQ(findShippedFile(bin, relative), bin / relative);
}

}  // namespace
}  // namespace lumivo
