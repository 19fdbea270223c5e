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
    const std::string before(1000, 'a'),
        after(16 << 20, 'b');  // large enough that the kill lands during the write
    Settings settings = Settings::read(path);
    settings.set(SettingKey::Surname, "\xD5\xC5");  // 张
    settings.set(SettingKey::Records, before);
    WriteResult saved = settings.save();
    ASSERT_TRUE(saved.ok()) << saved.error;
    const std::string old = readAll(path);
    settings.set(SettingKey::Records, after);
    for (int attempt = 0; attempt < 3; ++attempt) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            settings.save();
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
            EXPECT_EQ(now.size(), old.size() - before.size() + after.size());
            EXPECT_EQ(now.find('a'), std::string::npos);
            break;
        }
        EXPECT_EQ(now, old);
    }
}

}  // namespace
}  // namespace lumivo
