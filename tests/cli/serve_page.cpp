// lumivo_serve_page PAGE -- COMMAND ARGUMENT...
// Serves PAGE on 127.0.0.1 (a port the system picks; "{path}" in PAGE becomes each request's path)
// while it runs COMMAND with "{port}" in its arguments replaced by that port, and exits with
// COMMAND's status. Lets the command-line tests drive `speak` against a page on this machine.
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "pronunciation/local_http_server.h"

extern char** environ;

namespace {

std::string replaced(std::string text, const std::string& placeholder, const std::string& value) {
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || std::string(argv[2]) != "--") {
        std::fprintf(stderr, "usage: lumivo_serve_page PAGE -- COMMAND ARGUMENT...\n");
        return 2;
    }
    std::string page = argv[1];
    using lumivo::testing::LocalHttpServer;
    LocalHttpServer server([page](const std::string& request) -> std::optional<std::string> {
        return LocalHttpServer::response("200 OK",
                                         replaced(page, "{path}", LocalHttpServer::pathOf(request)));
    });

    std::vector<std::string> arguments;
    for (int i = 3; i < argc; ++i)
        arguments.push_back(replaced(argv[i], "{port}", std::to_string(server.port())));
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawn(&child, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0) {
        std::perror(pointers[0]);
        return 2;
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return 2;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}
