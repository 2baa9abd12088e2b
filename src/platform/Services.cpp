/*
 * Maps each enum value to the text of its own spelling, returned as a view of a literal that lasts
 * the whole run.
 */
#include "platform/Services.h"

namespace platform {

std::string_view nameOf(PortalEvent event) {
    return event == PortalEvent::API_INITIALISED ? "API_INITIALISED" : "SEND_SCORE_CANCELED";
}

std::string_view nameOf(PortalLink link) {
    switch (link) {
    case PortalLink::TO_GAME_SCORE: return "TO_GAME_SCORE";
    case PortalLink::TO_GAME_ACHIVMENTS: return "TO_GAME_ACHIVMENTS";
    case PortalLink::TO_PORTAL_BY_MORE_GAMES: return "TO_PORTAL_BY_MORE_GAMES";
    case PortalLink::TO_GAME_WALKTHROUGH: return "TO_GAME_WALKTHROUGH";
    // Leaves the switch for the final return, which also serves values outside the enum.
    case PortalLink::TO_GAME: break;
    }
    return "TO_GAME";
}

} // namespace platform
