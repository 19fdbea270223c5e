#pragma once
// Speaking a name on this machine with espeak-ng, for when no dictionary service is set or the
// service gives no sound. The name is one argument of the program, never a shell command line.
#include <sys/types.h>
#include <string>
#include <string_view>
#include <vector>

namespace lumivo {

// The argument vector for speaking `nameUtf8`: program, "-v", "en", "--", the name.
std::vector<std::string> localSpeechArguments(const std::string& program, std::string_view nameUtf8);

// One utterance at a time: a new one stops the one before, as a new sound replaces the player's.
// Lives on one thread (the window's).
class LocalSpeech {
public:
    explicit LocalSpeech(std::string program = "espeak-ng");
    ~LocalSpeech();  // stops what is still being spoken
    LocalSpeech(const LocalSpeech&) = delete;
    LocalSpeech& operator=(const LocalSpeech&) = delete;

    // Speaks `nameGbk` (the program's own text) in the background. False when the name is empty or
    // the program could not be started (espeak-ng not installed).
    bool speak(std::string_view nameGbk);

    // Ends the utterance in progress, if any.
    void stop();

    // Waits for the utterance in progress to end by itself.
    void waitForEnd();

private:
    std::string program_;
    pid_t child_ = 0;  // 0 when there is none left to collect
};

}  // namespace lumivo
