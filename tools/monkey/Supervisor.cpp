/*
 * Plays in a forked child while the parent waits. The child writes its script to a file whose name
 * both know, and if it ends badly the parent copies that file to `out`.
 */
#include "monkey/Supervisor.h"

#include "playtest/Arguments.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <iostream>
#include <system_error>

namespace monkey {
namespace {

/// Real seconds. A session takes a few, and about a minute under the sanitizers.
constexpr unsigned LONGEST_SESSION = 600;

int orThrow(int result, const char* what) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), what);
    return result;
}

} // namespace

Supervisor::Supervisor() {
    std::string name = std::filesystem::temp_directory_path() / "monkey-XXXXXX";
    close(orThrow(mkstemp(name.data()), "cannot make a file for the script"));
    _file = name;
}

// The child leaves through std::exit, which destroys no locals, so it does not remove the file
// before the parent has read it.
Supervisor::~Supervisor() {
    std::error_code ignored;
    std::filesystem::remove(_file, ignored);
}

bool Supervisor::run(const std::function<void()>& play, std::ostream& out) {
    // Text still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = orThrow(fork(), "cannot start the game");
    if (child == 0) {
        // Not _Exit: the leak checker runs at exit.
        std::exit(playtest::runTool("monkey", [&] {
            play();
            return 0;
        }));
    }

    int status = 0;
    orThrow(waitpid(child, &status, 0), "lost the game's process");
    if (status == 0) return true;
    out << std::ifstream(_file).rdbuf();
    if (WIFSIGNALED(status))
        out << "# The game " << (WTERMSIG(status) == SIGALRM ? "hung" : "crashed") << ": "
            << strsignal(WTERMSIG(status)) << '\n';
    return false;
}

std::ostream& Supervisor::beginSession() {
    // Replaces the alarm of the session before. By default SIGALRM kills the process, which run()
    // reports as hung.
    alarm(LONGEST_SESSION);
    return _script = std::ofstream(_file);
}

} // namespace monkey
