#pragma once

#include <map>
#include <set>
#include <string>

namespace monkey {

/// Where the monkey has been. A run that finds nothing says little unless it has been everywhere.
class Tally {
public:
    /// Notes a frame of `step` seconds of the current run.
    void observe(double step);
    std::string report() const;

    double seconds = 0;
    double battleSeconds = 0;
    std::set<int> levels;
    /// How often each form and pop-up came up, by layout name.
    std::map<std::string, int> screens;

private:
    std::set<std::string> _shown;
};

} // namespace monkey
