/*
 * Small helpers that the baker shares: splitting and reading text, hashing, whole-file access and
 * a parallel loop. Failures that the caller must hear of are raised as `Error`, whereas
 * `takeNumber` reports a missing number by an empty result, so that a parser can try something
 * else.
 */
#include "baker/Basics.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace baker {

std::string inQuotes(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// Runs of separators count as one, so no word is empty. After the last word `end` is npos, which
// substr and the next search both accept.
std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (auto start = text.find_first_not_of(separators); start != text.npos;) {
        const auto end = text.find_first_of(separators, start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

bool skipSeparators(std::string_view& text) {
    // If only separators are left the search gives npos, and the minimum then removes the whole
    // text.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" ,\t\r\n")));
    return !text.empty();
}

std::optional<double> takeNumber(std::string_view& text) {
    // from_chars would also take "inf" and "nan", which begin ordinary words.
    if (text.empty() || std::isalpha(static_cast<unsigned char>(text.front()))) return std::nullopt;
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "-inf" gets past the letter test above and is stopped here. On failure `text` is left as it
    // was; on success "12px" gives 12 and leaves "px".
    if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
    text.remove_prefix(end - text.data());
    return number;
}

double toNumber(std::string_view text) {
    auto rest = text;
    const auto number = takeNumber(rest);
    if (!number || !rest.empty()) throw Error("expected a number, found " + inQuotes(text));
    return *number;
}

// Gives at most four decimals, in the shortest form: 0.123456 becomes "0.1235" and 2.0 becomes
// "2".
std::string toText(double number) {
    constexpr double STEPS = 10000;
    std::array<char, 32> text{};
    const double rounded = std::round(number * STEPS) / STEPS + 0.0; // the sum turns -0 into 0
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), rounded).ptr};
}

std::string fourDigits(int number) {
    // 7 becomes 10007 and then "0007". This holds for 0 to 9999.
    return std::to_string(10000 + number).substr(1);
}

Hash hashOf(std::string_view bytes, Hash hash) {
    // The bytes must be unsigned, or those above 127 would spread their sign over the upper bits.
    for (const unsigned char byte : bytes)
        hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // The draft lies beside its target, so the rename stays within one file system; the random
    // ending keeps simultaneous writers apart.
    const auto draft = path.string() + "." + std::to_string(std::random_device()());
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes the last bytes, so the check below also catches a disk that fills up at the
    // end.
    file.close();
    if (!file) throw Error("cannot write " + path.string());
    std::filesystem::rename(draft, path);
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    // Each job has its own slot, so threads need no lock. A failed job does not stop the others,
    // and the error with the lowest index is raised, whichever came first.
    std::vector<std::exception_ptr> errors(count);
    const auto work = [&] {
        for (auto index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (...) {
                errors[index] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> workers;
        // The calling thread works too: 3 jobs on 8 cores start two workers. If the number of
        // cores is unknown it is 0, and the caller does all the work.
        while (workers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency()))
            workers.emplace_back(work);
        work();
    }
    for (const auto& error : errors)
        if (error) std::rethrow_exception(error);
}

} // namespace baker
