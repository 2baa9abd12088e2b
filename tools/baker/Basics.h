#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

/// Something is wrong with the art; the message is for the artist.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs `action`, and puts `where` in front of any error it raises.
template <class Action>
auto within(const std::string& where, Action action) {
    try {
        return action();
    } catch (const Error& error) {
        throw Error(where + ": " + error.what());
    }
}

std::string inQuotes(std::string_view text);
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

/// Takes blanks and commas off the front of `text`, and says whether anything is left.
bool skipSeparators(std::string_view& text);
/// Reads a number off the front of `text`, if one stands there.
std::optional<double> takeNumber(std::string_view& text);
/// The whole text as a number.
double toNumber(std::string_view text);
std::string toText(double number);
std::string fourDigits(int number);

using Hash = std::uint64_t;
/// 64-bit FNV-1a; pass an earlier result as `hash` to go on from it.
Hash hashOf(std::string_view bytes, Hash hash = 0xcbf29ce484222325);

std::string readFile(const std::filesystem::path& path);
/// Replaces the file in one step, so that a baker or a game running alongside never sees half of it.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// Calls `job` for 0 to `count` - 1 on all cores, and raises the first error again.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace baker
