/*
 * Runs the game's traffic with the Game Center service: views, achievement and score reports,
 * resets and the login they may need. A request goes through send, which either makes the service
 * call or feeds a failure event to onServiceEvent, where the service's own events arrive too.
 * Requests that need a player are kept in _waiting while a login runs, and its result, good or
 * bad, replays them. The overlay and the login timer are shared by these paths, so the order of
 * release and replay matters.
 */
#include "framework/extensions/MorvaneGameCenterModule.h"

#include <utility>

namespace framework {

void MorvaneGameCenterModule::ini() {
    attempt("GameCenter::Error INI GameCenter System. Exctension should be in PACKAGE", [this] {
        _service = &extension(&platform::Services::gameCenter);
        // First of all, so that no answer is missed and leaves the overlay up.
        listenTo(*_service, &MorvaneGameCenterModule::onServiceEvent);
        _service->create();
        if (_service->areBannersAvailable()) _service->enableBanners();
        login();
    });
}

void MorvaneGameCenterModule::showLeaderBoard(const std::string& leaderBoard, const Target& target) {
    logSystem("GameCenter::showLeaderBoard", leaderBoard);
    // Only the service has to be available here; the player need not be logged in. The closed
    // event doubles as the failure, so it also takes down an overlay shown just before a call that
    // failed.
    send(available(), "gamecenter_view_leaderboard_" + leaderBoard, Event::LeaderboardViewClosed, [&] {
        _overlay.show(target);
        _service->showLeaderboard(leaderBoard);
    });
}

void MorvaneGameCenterModule::showAchievements(const Target& target) {
    logSystem("GameCenter::showAchievements");
    send(available(), "gamecenter_view_medals", Event::AchievementsViewClosed, [&] {
        _overlay.show(target);
        _service->showAchievements();
    });
}

void MorvaneGameCenterModule::takeAchievement(const std::string& id, double percent, const Target& target,
                                              bool withoutLogin) {
    logSystem("GameCenter::takeAchievement", id, percent);
    // The copy that waits carries withoutLogin as true, so its second run goes on to send and
    // cannot queue itself again. Capturing by value is needed because id and target are references
    // that may be gone by then.
    if (!withoutLogin && mustLogIn()) return addToStack([=, this] { takeAchievement(id, percent, target, true); });
    send(isUserAuthenticated(), "gamecenter_take_medal_" + id, Event::AchievementReportFailed,
         [&] { _service->reportAchievement(id, percent); });
}

void MorvaneGameCenterModule::submitScoreToLeaderBoard(const std::string& leaderBoard, double score,
                                                       const Target& target, bool withoutLogin) {
    logSystem("GameCenter::submitScoreToLeaderBoard", leaderBoard, score);
    if (!withoutLogin && mustLogIn()) {
        return addToStack([=, this] { submitScoreToLeaderBoard(leaderBoard, score, target, true); });
    }
    send(isUserAuthenticated(), "gamecenter_submit_score_" + leaderBoard, Event::ScoreReportFailed,
         [&] { _service->reportScore(leaderBoard, engine::toInt(score)); });
}

void MorvaneGameCenterModule::resetAchievements(const Target& target, bool withoutLogin) {
    logSystem("GameCenter::resetAchievements");
    // Shown before the login check, and once more on the replay, since the login result releases
    // the overlay in between. Both reset events release it at the end.
    _overlay.show(target);
    if (!withoutLogin && mustLogIn()) return addToStack([=, this] { resetAchievements(target, true); });
    send(isUserAuthenticated(), "gamecenter_reset_medals", Event::AchievementResetFailed,
         [this] { _service->resetAchievements(); });
}

/// To a listener, a refusal of ours looks just like one of the service.
void MorvaneGameCenterModule::send(bool allowed, const std::string& action, Event failure, const Request& request) {
    // Counted before the call is made, so a request that then fails is still tracked, while a
    // refused one is not.
    if (allowed) addons().trackEvent(action);
    if (!allowed || !attempt("GameCenter::Error", request)) onServiceEvent(failure);
}

void MorvaneGameCenterModule::login() {
    logSystem("GameCenter::User is not login. Trying to login...");
    _overlay.show();
    // Running out only frees the screen. The waiting requests stay, and a late answer from the
    // service still replays them.
    _loginTimeout.once(LOGIN_TIMEOUT_SECONDS, [this] { _overlay.release(); });
    // A refusal is handled as a failed login before login returns, which stops the timer just
    // started.
    if (!available() || !attempt("GameCenter::Error", [this] { _service->authenticate(); })) {
        onServiceEvent(Event::LoginFailed);
    }
}

void MorvaneGameCenterModule::onLoginResult(std::string_view action) {
    logSystem("GameCenter::" + std::string(action));
    _loginTimeout.stop();
    addons().trackEvent(action);
    _overlay.release();
    // Has to come last: a replayed reset shows the overlay again, and a release after it would
    // take that down.
    checkSteck();
}

void MorvaneGameCenterModule::addToStack(Request request) {
    // Stored before login is called, because a login that fails at once replays the list straight
    // away. Two requests 5 seconds apart share one login; if the second comes after 31 seconds,
    // the timer has run out and a new login starts.
    _waiting.push_back(std::move(request));
    // A login that was given up on still leaves its requests waiting, and they deserve another try.
    if (_waiting.size() == 1 || !_loginTimeout.running()) login();
}

void MorvaneGameCenterModule::checkSteck() {
    // The list is emptied before the first request runs, so one that is added during the replay
    // goes into a fresh list and not into the one being walked.
    for (const Request& request : std::exchange(_waiting, {}))
        attempt("GameCenter::Error", request);
}

void MorvaneGameCenterModule::onServiceEvent(Event event) {
    const auto post = [this](const engine::EventType<>& type) {
        logSystem("GameCenter::" + std::string(type.name));
        dispatchEvent(type);
    };
    // Releases first, so a listener that starts another request from the event keeps the overlay
    // of that new request.
    const auto releaseAndPost = [&](const engine::EventType<>& type) {
        _overlay.release();
        post(type);
    };
    switch (event) {
    case Event::LoginSucceeded: return onLoginResult("gamecenter_logined");
    case Event::LoginFailed: return onLoginResult("gamecenter_logout");
    case Event::LeaderboardViewOpened: return post(Events::GAMECENTER_LEADERBOARD_VIEW_OPENED);
    case Event::LeaderboardViewClosed: return releaseAndPost(Events::GAMECENTER_LEADERBOARD_VIEW_CLOSED);
    case Event::AchievementsViewOpened: return post(Events::GAMECENTER_ACHIEVEMENTS_VIEW_OPENED);
    case Event::AchievementsViewClosed: return releaseAndPost(Events::GAMECENTER_ACHIEVEMENTS_VIEW_CLOSED);
    case Event::ScoreReportSucceeded: return post(Events::GAMECENTER_SCORE_REPORT_SUCCEEDED);
    case Event::ScoreReportFailed: return post(Events::GAMECENTER_SCORE_REPORT_FAILED);
    case Event::AchievementReportSucceeded: return post(Events::GAMECENTER_ACHIEVEMENT_REPORT_SUCCEEDED);
    case Event::AchievementReportFailed: return post(Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED);
    case Event::AchievementResetSucceeded: return releaseAndPost(Events::GAMECENTER_ACHIEVEMENT_RESET_SUCCEEDED);
    case Event::AchievementResetFailed: return releaseAndPost(Events::GAMECENTER_ACHIEVEMENT_RESET_FAILED);
    }
}

} // namespace framework
