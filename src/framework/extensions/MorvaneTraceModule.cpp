/*
 * Each enabling adds one entry to a list that may hold repeats, and a category counts as enabled
 * while one entry is left.
 */
#include "framework/extensions/MorvaneTraceModule.h"

#include <algorithm>

namespace framework {

void MorvaneTraceModule::disableCategory(std::string_view category) {
    const auto entry = std::find(_categories.begin(), _categories.end(), category);
    // Enabled twice and disabled once, a category keeps one entry.
    if (entry != _categories.end()) _categories.erase(entry);
}

bool MorvaneTraceModule::isEnabled(std::string_view category) const {
    return std::find(_categories.begin(), _categories.end(), category) != _categories.end();
}

} // namespace framework
