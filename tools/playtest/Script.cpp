/*
 * Carries out one line of a script on a Driver. The line is cut into words, and the first is
 * looked up in a table that gives the permitted number of arguments and the function to run. The
 * number is checked before the function is called, so the functions can index their words
 * directly. They convert the words themselves, and a bad value throws before the driver acts.
 */
#include "playtest/Script.h"

#include "playtest/Arguments.h"

#include <ostream>
#include <sstream>
#include <vector>

namespace playtest {
namespace {

/// A command's name, then its arguments.
class Words {
public:
    explicit Words(std::string_view line) {
        // Everything from the first '#' on is a comment. The rest is split at white space with no
        // quoting, so a file name cannot contain a space or a '#'.
        std::istringstream stream{std::string(line.substr(0, line.find('#')))};
        for (std::string word; stream >> word;)
            _words.push_back(word);
    }

    bool empty() const { return _words.empty(); }
    // Valid only if there is at least one word, since 0 - 1 would wrap round to a huge count.
    // runCommand returns early on an empty line for that reason.
    std::size_t argumentCount() const { return _words.size() - 1; }

    const std::string& operator[](std::size_t index) const { return _words.at(index); }
    // Word 0 is the command's name, so in "drag 10 20 30 40" point(1) is (10, 20) and point(3) is
    // (30, 40).
    Point point(std::size_t index) const { return {toNumber((*this)[index]), toNumber((*this)[index + 1])}; }
    // The finger is the optional third argument of down, move and up, and 0 when left out.
    int finger() const { return argumentCount() == 3 ? toCount(_words[3]) : 0; }

private:
    std::vector<std::string> _words;
};

struct ScriptCommand {
    std::string_view name;
    std::size_t fewestArguments;
    std::size_t mostArguments;
    void (*run)(Driver&, const Words&, std::ostream&);
};

bool toSwitch(const std::string& word) {
    if (word != "0" && word != "1") throw BadCommand("expected 0 or 1");
    return word == "1";
}

using Out = std::ostream;

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. The state command flushes its line, so a program at the other end of a pipe can read
// it before sending the next command.
constexpr ScriptCommand SCRIPT_COMMANDS[] = {
    {"frames", 1, 1, [](Driver& game, const Words& w, Out&) { game.frames(toCount(w[1])); }},
    {"wait", 1, 1, [](Driver& game, const Words& w, Out&) { game.wait(toAmount(w[1])); }},
    {"down", 2, 3, [](Driver& game, const Words& w, Out&) { game.down(w.point(1), w.finger()); }},
    {"move", 2, 3, [](Driver& game, const Words& w, Out&) { game.move(w.point(1), w.finger()); }},
    {"up", 2, 3, [](Driver& game, const Words& w, Out&) { game.up(w.point(1), w.finger()); }},
    {"tap", 2, 2, [](Driver& game, const Words& w, Out&) { game.tap(w.point(1)); }},
    {"drag", 4, 4, [](Driver& game, const Words& w, Out&) { game.drag(w.point(1), w.point(3)); }},
    {"press", 1, 1, [](Driver& game, const Words& w, Out&) { game.press(w[1]); }},
    {"focus", 1, 1, [](Driver& game, const Words& w, Out&) { game.focus(toSwitch(w[1])); }},
    {"shot", 1, 1, [](Driver& game, const Words& w, Out&) { game.shot(w[1]); }},
    {"state", 0, 0, [](Driver& game, const Words&, Out& out) { out << game.state().toJson() << '\n'
                                                                   << std::flush; }},
};

} // namespace

void runCommand(Driver& driver, std::string_view line, std::ostream& out) {
    const Words words(line);
    if (words.empty()) return;
    for (const ScriptCommand& command : SCRIPT_COMMANDS) {
        if (command.name != words[0]) continue;
        if (words.argumentCount() < command.fewestArguments || words.argumentCount() > command.mostArguments)
            throw BadCommand("wrong number of arguments");
        return command.run(driver, words, out);
    }
    throw BadCommand("no such command");
}

} // namespace playtest
