/*
 * Builds the text of a save's date from the host's local time.
 */
#include "game/utils/DateFormat.h"

#include "engine/Runtime.h"
#include "platform/Host.h"

namespace game::DateFormat {

std::string format(const platform::LocalTime& time) {
    using std::to_string;
    // Months count from 1, so March reads index 2; at() throws for a month outside 1 to 12.
    const std::string month(MONTHS_ABBREVIATED.at(static_cast<std::size_t>(time.month - 1)));
    return to_string(time.day) + " " + month + " " + to_string(time.year) + "  " + to_string(time.hour) + ":" +
           to_string(time.minute);
}

std::string getCurrentDate() {
    return format(engine::host().clock().localTime());
}

} // namespace game::DateFormat
