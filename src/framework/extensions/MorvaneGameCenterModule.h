#pragma once

#include "engine/core/Timer.h"
#include "framework/extensions/ServiceModule.h"
#include "framework/view/MorvaneBusySprite.h"

#include <functional>
#include <string>
#include <vector>

namespace framework {

/// Leaderboards and achievements on iOS. A request made while the player is not logged in waits for the next login,
/// unless `withoutLogin` says to fail instead. Where there is no service, every request ends at once with its failed or
/// closed event. `target` is where the busy overlay goes; null means the stage.
class MorvaneGameCenterModule : public ServiceModule<MorvaneGameCenterModule> {
public:
    using Target = std::shared_ptr<engine::DisplayObjectContainer>;

    static constexpr double LOGIN_TIMEOUT_SECONDS = 30;

    void ini();
    bool isUserAuthenticated() const { return available() && says(_service, &platform::GameCenter::isAuthenticated); }

    void showLeaderBoard(const std::string& leaderBoard, const Target& target = nullptr);
    void showAchievements(const Target& target = nullptr);
    void takeAchievement(const std::string& id, double percent, const Target& target = nullptr,
                         bool withoutLogin = false);
    void submitScoreToLeaderBoard(const std::string& leaderBoard, double score, const Target& target = nullptr,
                                  bool withoutLogin = false);
    void resetAchievements(const Target& target = nullptr, bool withoutLogin = false);

private:
    using Event = platform::GameCenterEvent;
    using Request = std::function<void()>;

    friend class engine::Runtime;
    MorvaneGameCenterModule() = default;

    bool available() const { return says(_service, &platform::GameCenter::isAvailable); }
    bool mustLogIn() const { return available() && !isUserAuthenticated(); }
    void send(bool allowed, const std::string& action, Event failure, const Request& request);
    void login();
    void onLoginResult(std::string_view action);
    void addToStack(Request request);
    void checkSteck();
    void onServiceEvent(Event event);

    platform::GameCenter* _service = nullptr;
    std::vector<Request> _waiting;
    engine::Timer _loginTimeout;
    BusyOverlay _overlay;
};

} // namespace framework
