#include "pronunciation/local_speech.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

#include "text/gbk.h"

extern char** environ;

namespace lumivo {
namespace {

// Waits for `pid` to end, retrying a wait that a signal interrupted.
void collect(pid_t pid) {
    while (waitpid(pid, nullptr, 0) == -1 && errno == EINTR) {
    }
}

}  // namespace

std::vector<std::string> localSpeechArguments(const std::string& program, std::string_view nameUtf8) {
    // "--" keeps a name that begins with "-" from being read as an option.
    return {program, "-v", "en", "--", std::string(nameUtf8)};
}

LocalSpeech::LocalSpeech(std::string program) : program_(std::move(program)) {}

LocalSpeech::~LocalSpeech() {
    stop();
}

bool LocalSpeech::speak(std::string_view nameGbk) {
    stop();
    std::string name = gbkToUtf8(nameGbk);
    if (name.empty()) return false;
    std::vector<std::string> arguments = localSpeechArguments(program_, name);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Nothing of the window's terminal or signal state goes to the speaker.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    int error = posix_spawnp(&pid, program_.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return false;
    child_ = pid;
    return true;
}

void LocalSpeech::stop() {
    if (child_ == 0) return;
    // The child is ours and not yet collected, so its number cannot belong to another process.
    if (waitpid(child_, nullptr, WNOHANG) == 0) {
        kill(child_, SIGTERM);
        collect(child_);
    }
    child_ = 0;
}

void LocalSpeech::waitForEnd() {
    if (child_ == 0) return;
    collect(child_);
    child_ = 0;
}

}  // namespace lumivo
