#pragma once

#include "engine/core/EventDispatcher.h"

#include <string_view>

/// The events of the framework and its modules. None carries data or bubbles: listen on the object that posts.
namespace framework::MorvaneGameFrameworkAddonsEvents {

// Posted by the framework itself.
inline constexpr engine::EventType<> READY{"addons_ready"};
inline constexpr engine::EventType<> QUENREL_ACTIVE{"quenrel_active"};
inline constexpr engine::EventType<> QUENREL_DIACTIVATE{"quenrel_diactive"};
inline constexpr engine::EventType<> QUENREL_CONTEXT3D_CREATE{"quenrel_context3d_create"};
inline constexpr engine::EventType<> QUENREL_CONTEXT3D_ERROR{"quenrel_context3d_error"};

// Posted by the interstitial module.
inline constexpr engine::EventType<> INTERSTITIAL_READY{"interstitial_ready"};
inline constexpr engine::EventType<> INTERSTITIAL_ERROR{"interstitial_error"};
inline constexpr engine::EventType<> INTERSTITIAL_VIEW_CLOSED{"iterstitial_close"};

// Posted by the rate box, whatever the answer was.
inline constexpr engine::EventType<> RATEBOX_RATED{"ratebox_rated"};

// Not events: the two kinds of notice that the device shows.
inline constexpr std::string_view NOTIFICATION_NEW_GAMES = "notifications_new_games";
inline constexpr std::string_view NOTIFICATION_NEW_GAME_VERSION = "notifications_new_game_version";

// Posted by the more-games module.
inline constexpr engine::EventType<> NOTIFICATION{"notifications"};
inline constexpr engine::EventType<> MODULE_MOREGAMES_INITIALIZED{"module_moregames_initialized"};

// Posted by the leaderboard module.
inline constexpr engine::EventType<> GAMECENTER_LEADERBOARD_VIEW_OPENED{"gamecenter_leaderboard_view_opened"};
inline constexpr engine::EventType<> GAMECENTER_LEADERBOARD_VIEW_CLOSED{"gamecenter_leaderboard_view_close"};
inline constexpr engine::EventType<> GAMECENTER_ACHIEVEMENTS_VIEW_OPENED{"gamecenter_achievements_view_opened"};
inline constexpr engine::EventType<> GAMECENTER_ACHIEVEMENTS_VIEW_CLOSED{"gamecenter_achievements_view_close"};
inline constexpr engine::EventType<> GAMECENTER_SCORE_REPORT_SUCCEEDED{"gamecenter_score_report_succeeded"};
inline constexpr engine::EventType<> GAMECENTER_SCORE_REPORT_FAILED{"gamecenter_score_report_failed"};
inline constexpr engine::EventType<> GAMECENTER_ACHIEVEMENT_REPORT_SUCCEEDED{"gamecenter_achievement_report_succeeded"};
inline constexpr engine::EventType<> GAMECENTER_ACHIEVEMENT_REPORT_FAILED{"gamecenter_achievement_report_failed"};
inline constexpr engine::EventType<> GAMECENTER_ACHIEVEMENT_RESET_SUCCEEDED{"gamecenter_achievement_reset_succeeded"};
inline constexpr engine::EventType<> GAMECENTER_ACHIEVEMENT_RESET_FAILED{"gamecenter_achievement_reset_failed"};

// Posted by the advert modules.
inline constexpr engine::EventType<> IADS_BEGIN{"iads_begin"};
inline constexpr engine::EventType<> IADS_FINISHED{"iads_finished"};
inline constexpr engine::EventType<> IADS_LOADED{"iads_loaded"};
inline constexpr engine::EventType<> IADS_FAILED{"iads_failed"};
inline constexpr engine::EventType<> IADS_INTERSITIALS_BEGIN{"iads_intersitials_begin"};
inline constexpr engine::EventType<> IADS_INTERSITIALS_FINISHED{"iads_intersitials_finished"};

} // namespace framework::MorvaneGameFrameworkAddonsEvents

namespace framework {
namespace Events = MorvaneGameFrameworkAddonsEvents;
}
