/*
 * Turns words from command lines and scripts into numbers, and splits a command line into options
 * and remaining words. Input that does not fit is thrown as BadCommand, which runTool catches
 * around a tool's body and turns into a message and an exit code. Option handlers run while the
 * words are still being read, so options before a faulty one have already taken effect.
 */
#include "playtest/Arguments.h"

#include "engine/core/Numbers.h"
#include "playtest/Driver.h"

#include <charconv>
#include <iostream>

namespace playtest {
namespace {

// The whole word must be used up: "12x" stops before the end and is refused, as are an empty word
// and a number too large for the type. The test for '-' matters for int, where from_chars would
// accept "-5".
template <class Whole>
Whole toWhole(std::string_view word) {
    Whole value = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || word.starts_with('-'))
        throw BadCommand("not a whole number from 0 up: " + std::string(word));
    return value;
}

} // namespace

double toNumber(std::string_view word) {
    if (const auto number = engine::parseNumber(word)) return *number;
    throw BadCommand("not a number: " + std::string(word));
}

double toAmount(std::string_view word) {
    const double number = toNumber(word);
    if (number < 0) throw BadCommand("must not be negative: " + std::string(word));
    return number;
}

double toStep(std::string_view word) {
    // "1/60" is split into 1 and 60 and gives 0.01666 seconds. Without a slash, as in "0.02",
    // substr takes the whole word and the divisor is 1.
    const std::size_t slash = word.find('/');
    const double seconds = toAmount(word.substr(0, slash));
    const double frames = slash == std::string_view::npos ? 1 : toAmount(word.substr(slash + 1));
    if (seconds == 0 || frames == 0) throw BadCommand("not the length of a frame: " + std::string(word));
    return seconds / frames;
}

int toCount(std::string_view word) {
    return toWhole<int>(word);
}

std::uint64_t toSeed(std::string_view word) {
    return toWhole<std::uint64_t>(word);
}

std::vector<std::string> readArguments(int argc, char** argv, const OptionTable& options) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    std::vector<std::string> rest;
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (!word->starts_with("--")) {
            rest.push_back(*word);
            continue;
        }
        const auto option = options.find(*word);
        if (option == options.end()) throw BadCommand("no such option: " + *word);
        // The word after an option is its value even if it starts with "--". When none follows,
        // words.back() is the option itself, which the message then names.
        if (++word == words.end()) throw BadCommand(words.back() + " needs a value");
        option->second(*word);
    }
    return rest;
}

void readOptions(int argc, char** argv, const OptionTable& options) {
    const std::vector<std::string> rest = readArguments(argc, argv, options);
    if (!rest.empty()) throw BadCommand("unexpected argument: " + rest.front());
}

int runTool(std::string_view name, const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return dynamic_cast<const BadCommand*>(&error) ? 2 : 1;
    }
}

} // namespace playtest
