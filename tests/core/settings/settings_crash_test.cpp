// A save that dies half-way (the process is killed while it writes) never leaves a damaged file:
// the file is either the previous one, whole, or the new one, whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "settings/settings_file.h"
#include "support/fixture_db.h"

namespace lumivo {
namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SettingsCrash, AKilledSaveLeavesTheOldFileOrTheNewOneWhole) {
    lumivo::testing::TempDir dir;
    const std::string path = (dir.path() / "config.dat").string();
    SettingsValues before;
    before.surname = "\xD5\xC5";  // 张
    before.records = std::string(1000, 'a');
    std::string error;
    ASSERT_TRUE(saveSettings(path, before, error)) << error;
    const std::string old = readAll(path);

    SettingsValues after = before;
    after.records = std::string(16 << 20, 'b');  // large enough that the kill lands during the write
    for (int attempt = 0; attempt < 3; ++attempt) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string childError;
            saveSettings(path, after, childError);
            _exit(0);
        }
        // Let the child get into its write, then kill it without warning.
        for (int spin = 0; spin < (attempt + 1) * 20000; ++spin) sched_yield();
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const std::string now = readAll(path);
        if (now != old) {
            // The new file can only be there whole.
            EXPECT_EQ(now.size(), old.size() - before.records.size() + after.records.size());
            EXPECT_EQ(now.find('a'), std::string::npos);
            break;
        }
        EXPECT_EQ(now, old);
    }
}

}  // namespace
}  // namespace lumivo
