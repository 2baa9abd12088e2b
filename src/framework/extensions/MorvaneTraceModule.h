#pragma once

#include "engine/core/Trace.h"
#include "framework/FrameworkSingleton.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

/// The framework's debug log. A line is written only while its category is enabled; no player ever sees one.
class MorvaneTraceModule : public FrameworkSingleton<MorvaneTraceModule> {
public:
    static constexpr std::string_view SYSTEM = "system";

    /// A category stays enabled until it has been disabled as many times.
    void enableCategory(std::string_view category) { _categories.emplace_back(category); }
    void disableCategory(std::string_view category);

    template <class... Values>
    void log(std::string_view category = SYSTEM, const Values&... values) const {
        if (isEnabled(category)) engine::trace(category, values...);
    }

private:
    friend class engine::Runtime;
    MorvaneTraceModule() = default;

    bool isEnabled(std::string_view category) const;

    std::vector<std::string> _categories;
};

template <class... Values>
void logSystem(const Values&... values) {
    MorvaneTraceModule::instance().log(MorvaneTraceModule::SYSTEM, values...);
}

/// Runs work whose failure must not stop the game. A failure is logged after `complaint`, and gives false.
template <class Work>
bool attempt(std::string_view complaint, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        logSystem(complaint, error.what());
        return false;
    }
}

} // namespace framework
