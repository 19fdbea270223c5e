// Speaking a name on this machine: the name reaches the speaker as one argument, untouched.
#include "pronunciation/local_speech.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/fixture_db.h"
#include "text/gbk.h"

namespace lumivo {
namespace {

TEST(LocalSpeech, HandsTheNameOverAsOneArgumentWithoutAShell) {
    testing::TempDir dir;
    std::filesystem::path speaker = dir.path() / "speaker";
    std::filesystem::path record = dir.path() / "arguments.txt";
    {
        std::ofstream script(speaker);
        // The script writes each argument it receives on its own line, wrapped in brackets, so the
        // record shows exactly how the arguments were split: the arguments "a b" and "c" give "[a
        // b]\n[c]\n".
        script << "#!/bin/sh\nprintf '[%s]\\n' \"$@\" > '" << record.string() << "'\n";
    }
    chmod(speaker.c_str(), 0755);
    std::filesystem::path trap = dir.path() / "ran";
    // Each of ";", "$(...)" and backticks would create the trap file if a shell read the name, and
    // the leading "-x" would pass for an option if no "--" came before it.
    std::string name = "-x Mary Ann; touch " + trap.string() + " $(touch " + trap.string() + ") `touch " +
                       trap.string() + "` 玛丽";

    LocalSpeech speech(speaker.string());
    // The speaker is given GBK, yet the record is compared with the UTF-8 name, so the argument
    // reaches the script as UTF-8.
    ASSERT_TRUE(speech.speak(utf8ToGbk(name)));
    speech.waitForEnd();

    std::ifstream in(record);
    std::stringstream recorded;
    recorded << in.rdbuf();
    // The name must arrive whole as the fourth argument, after "-v", "en" and "--", and never be
    // split on its spaces.
    EXPECT_EQ(recorded.str(), "[-v]\n[en]\n[--]\n[" + name + "]\n");
    EXPECT_FALSE(std::filesystem::exists(trap));
}

TEST(LocalSpeech, SaysSoWhenItCannotSpeak) {
    testing::TempDir dir;
    LocalSpeech missing((dir.path() / "no-such-speaker").string());
    EXPECT_FALSE(missing.speak("Mary"));
    // An existing program that exits at once, so speaking succeeds without any sound.
    LocalSpeech speech("true");
    // An empty name is refused even when the speaker exists.
    EXPECT_FALSE(speech.speak(""));
    EXPECT_TRUE(speech.speak("Mary"));
    speech.stop();
}

}  // namespace
}  // namespace lumivo
