#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

// Words from a command line or a script as values; each throws BadCommand.
double toNumber(std::string_view word);
/// A number that is not negative.
double toAmount(std::string_view word);
/// The length of a frame: seconds, or a fraction such as 1/60.
double toStep(std::string_view word);
int toCount(std::string_view word);
std::uint64_t toSeed(std::string_view word);

/// What to do with the value of each `--option`.
using OptionTable = std::map<std::string_view, std::function<void(const std::string& value)>>;

/// Hands each option's value to its handler and gives back the other words. Throws BadCommand.
std::vector<std::string> readArguments(int argc, char** argv, const OptionTable& options);
/// For a tool that takes nothing but options.
void readOptions(int argc, char** argv, const OptionTable& options);

/// The body of a tool's `main`. A BadCommand is reported and exits 2, any other error 1.
int runTool(std::string_view name, const std::function<int()>& body);

} // namespace playtest
