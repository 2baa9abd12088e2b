#pragma once

#include <filesystem>
#include <fstream>
#include <functional>

namespace monkey {

/// Runs the game in a process of its own, so that the script of a session outlives even a crash, an endless loop or a
/// sanitizer's verdict.
class Supervisor {
public:
    Supervisor();
    ~Supervisor();

    /// Whether `play` came to its end. If not, the script of its last session has been copied to `out`.
    bool run(const std::function<void()>& play, std::ostream& out);
    /// For `play` to call: an empty script, and a fresh allowance of time.
    std::ostream& beginSession();

private:
    std::filesystem::path _file;
    std::ofstream _script;
};

} // namespace monkey
