#pragma once

#include <chrono>
#include <functional>
#include <string_view>
#include <vector>

namespace bench {

/// Runs from its making.
class Stopwatch {
public:
    double milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start = Clock::now();
};

template <class Work>
double millisecondsOf(Work&& work) {
    const Stopwatch stopwatch;
    work();
    return stopwatch.milliseconds();
}

/// The sample that `share` (0 to 1) of the samples do not exceed.
double percentile(std::vector<double> samples, double share);

/// Prints a figure beside its budget.
void report(std::string_view figure, double value, double budget, std::string_view unit);

/// Median times of drawing the stage, until the GPU is done.
struct DrawTimes {
    /// As the game draws: walking the display list, batching, sending and drawing.
    double whole;
    /// The same quads, on the GPU already, with nothing left to do but draw them.
    double prebuilt;
};

/// Takes the two in turn, so that whatever else the machine is doing weighs on both alike. `change` runs before each
/// pair, untimed.
DrawTimes timeDrawing(const std::function<void()>& change);

} // namespace bench
