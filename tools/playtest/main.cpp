// playtest [--seed N] [--saves DIR] [--data DIR] [--step SECONDS] [--edition NAME] [SCRIPT]
//
// Plays the real game on the headless host, by commands from SCRIPT or standard input. See docs/playtest.md.

#include "game/model/data/XMLassets.h"
#include "platform/native/Files.h"
#include "playtest/Arguments.h"
#include "playtest/Script.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace playtest {
namespace {

// Looks only at files directly in the folder, not in folders below it.
std::map<std::string, std::string> readDataFolder(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) throw BadCommand("no such folder: " + folder.string());
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The comparison is exact, so a file ending in ".XML" is passed over without a message.
        if (entry.path().extension() != ".xml") continue;
        // A name the game does not have is only warned about and skipped, while a known file that
        // cannot be read ends the run.
        if (!game::XMLassets::hasFile(entry.path().filename().string())) {
            std::cerr << "playtest: " << entry.path().string() << " replaces nothing\n";
            continue;
        }
        const auto bytes = platform::readFile(entry.path());
        if (!bytes) throw BadCommand("cannot read " + entry.path().string());
        // The key is the bare file name, such as "levels.xml", because that is how DriverOptions
        // and replaceFile name data files.
        files[entry.path().filename()] = platform::asText(*bytes);
    }
    return files;
}

platform::Edition toEdition(const std::string& name) {
    if (const auto edition = platform::editionNamed(name)) return *edition;
    throw BadCommand("no such edition: " + name);
}

void runScript(Driver& driver, std::istream& script) {
    // Blank lines and comments are counted too, so the number matches the one an editor shows.
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            runCommand(driver, line, std::cout);
        } catch (const BadCommand& error) {
            // Thrown again as a BadCommand so that the exit code stays 2. Other errors, such as a
            // failure of the game, pass through without a line number and exit 1. The commands of
            // earlier lines have already been carried out by then.
            throw BadCommand("line " + std::to_string(number) + ": " + line + ": " + error.what());
        }
    }
}

int run(int argc, char** argv) {
    DriverOptions options;
    // The handlers write straight into options, so if an option is repeated the last value wins. A
    // second --data replaces the files of the first as a whole and does not add to them.
    const auto scripts =
        readArguments(argc, argv,
                      {
                          {"--seed", [&](const std::string& value) { options.host.seed = toSeed(value); }},
                          {"--saves", [&](const std::string& value) { options.host.savesFolder = value; }},
                          {"--data", [&](const std::string& value) { options.data = readDataFolder(value); }},
                          {"--step", [&](const std::string& value) { options.host.step = toStep(value); }},
                          {"--edition", [&](const std::string& value) { options.host.edition = toEdition(value); }},
                      });
    if (scripts.size() > 1) throw BadCommand("one script at most");

    std::ifstream file;
    if (!scripts.empty()) {
        // Opened before the driver is built, so a wrong script name is reported without launching
        // the game.
        file.open(scripts.front());
        if (!file) throw BadCommand("cannot read " + scripts.front());
    }
    Driver driver(std::move(options));
    runScript(driver, scripts.empty() ? std::cin : file);
    return 0;
}

} // namespace
} // namespace playtest

int main(int argc, char** argv) {
    // The arguments are read inside the body, so a bad option is also reported and exits 2.
    return playtest::runTool("playtest", [&] { return playtest::run(argc, argv); });
}
