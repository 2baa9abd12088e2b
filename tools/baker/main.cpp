/*
 * Runs one of two commands picked by the first argument: baking a folder of art into an output
 * folder, or drawing chosen subjects into a single PNG. Any other command or a wrong number of
 * arguments prints the usage text and exits with 2, while an exception is printed and exits with
 * 1.
 */
#include "baker/Bake.h"
#include "baker/Cache.h"
#include "baker/Library.h"
#include "baker/Preview.h"

#include <iostream>
#include <span>

namespace {

using namespace baker;

constexpr std::string_view USAGE = R"(usage: baker bake ART_FOLDER OUT_FOLDER
       baker preview OUT.png (CLIP | FILE.art | FILE#ID)... [--zoom Z] [--frames A-B] [--step N]
                     [--columns N] [--back COLOUR] [--grid]
See docs/art.md.
)";

// Flags may stand before, between or after the subjects. An argument that matches no flag is kept
// as a subject, in the order given.
PreviewOptions previewOptions(std::span<const std::string> arguments) {
    PreviewOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Moves `i` on to the flag's value, so the loop does not read that value again as an
        // argument of its own.
        const auto value = [&] {
            if (++i == arguments.size()) throw Error(argument + " needs a value");
            return arguments[i];
        };
        const auto whole = [](const std::string& text) { return static_cast<int>(toNumber(text)); };
        if (argument == "--zoom")
            options.zoom = std::max(.05, toNumber(value()));
        else if (argument == "--step")
            options.step = std::max(1, whole(value()));
        else if (argument == "--columns")
            options.columns = whole(value());
        else if (argument == "--back")
            options.back = value();
        else if (argument == "--grid")
            options.grid = true;
        else if (argument == "--frames") {
            // "3-10" gives 3 and 10. Without a dash, find gives npos and npos + 1 wraps to 0, so
            // "7" gives 7 for both ends.
            const auto range = value();
            options.first = whole(range.substr(0, range.find('-')));
            options.last = whole(range.substr(range.find('-') + 1));
        } else
            options.subjects.push_back(argument);
    }
    return options;
}

} // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 3 && arguments[0] == "bake") {
        Library library(arguments[1]);
        bake(library, Cache(Cache::usualFolder()), arguments[2]);
    } else if (arguments.size() >= 3 && arguments[0] == "preview") {
        // A relative path, so previews have to be started from the folder that holds assets.
        Library library("assets/art");
        writeFile(arguments[1], preview(library, previewOptions(std::span(arguments).subspan(2)), std::cout).png());
    } else {
        std::cerr << USAGE;
        return 2;
    }
} catch (const std::exception& error) {
    std::cerr << "baker: " << error.what() << "\n";
    return 1;
}
