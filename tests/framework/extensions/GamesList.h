/*
 * Builds the games list that tests serve and starts a run on it; entries are plain strings, joined
 * in the order the list should have them.
 */
#pragma once

#include "framework/FrameworkRun.h"
#include "framework/extensions/MorvaneMoreGamesModule.h"

namespace framework {

inline constexpr const char* OWN_ID = "com.test.game";

inline MorvaneMoreGamesModule& gamesList() {
    return MorvaneMoreGamesModule::instance();
}

/// An entry of the games list for one platform.
inline std::string listed(const std::string& id, const std::string& version = "1.0.0",
                          const std::string& os = "android") {
    return "<game><id>" + id + "</id><image>https://assets.example/" + id + ".png</image><" + os + "><version>" +
           version + "</version><url>https://shop.example/" + id + "</url></" + os + "></game>";
}

inline void startWithGames(FrameworkRun& run, const std::string& entries) {
    // Served before the start, because the start loads the list.
    run.serve(GAMES_URL, "<games>" + entries + "</games>");
    run.start();
}

} // namespace framework
