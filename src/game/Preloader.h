#pragma once

#include "engine/Runtime.h"
#include "engine/core/Timer.h"

#include <memory>
#include <string_view>

namespace engine {
class DisplayObject;
}

namespace platform {
class PortalClient;
enum class PortalLink;
} // namespace platform

namespace game {

class Zarnholt;

/// The first thing that runs, and the game's one door to the outside. It finds out how the game was launched and
/// starts `Zarnholt` when the time has come; afterwards medals, scores and links go through it to the portal, the
/// partner's page or the phone's services. Where there is none of them, a call does nothing.
class Preloader : public engine::Singleton<Preloader> {
public:
    static constexpr std::string_view MEDAL_BEGINNING_OF_THE_WAY = "Beginning of the Way";
    static constexpr std::string_view MEDAL_FALLING_TOWERS = "Falling Towers";
    static constexpr std::string_view MEDAL_FIRESTORM = "Firestorm";
    static constexpr std::string_view MEDAL_ICY_TRAP = "Ice Trap";
    static constexpr std::string_view MEDAL_HIGH_TOWER = "High Tower";
    static constexpr std::string_view MEDAL_REPAIR_SHOP = "Repair Shop";
    static constexpr std::string_view MEDAL_FIRST_DEFEAT = "First Defeat";
    static constexpr std::string_view MEDAL_OGRE_ORC = "Ogre Orc";
    static constexpr std::string_view MEDAL_GENERAL = "General";
    static constexpr std::string_view MEDAL_EMPEROR = "Emperor";
    static constexpr std::string_view MEDAL_CROWS = "Crows";
    static constexpr std::string_view MEDAL_SHEEP = "Sheep";
    static constexpr std::string_view MEDAL_MONUMENT = "Monument";
    static constexpr std::string_view MEDAL_TURTLE = "Turtle";
    static constexpr std::string_view MEDAL_SNOWMAN = "Snowman";
    static constexpr std::string_view MEDAL_HELLO_YETTI = "Hello Yeti";

    static constexpr std::string_view TOVRIK = "tovrik";

    ~Preloader() override;

    /// Begins the launch. The game then starts when it has loaded, or when the portal or the partner's page says so.
    void iniP();

    /// `TOVRIK` in the partner's edition, otherwise empty.
    static std::string_view parthner();
    /// Whether the game is served from a subdomain of the partner.
    static bool isTovrik();

    static void unlockMedal(std::string_view name);
    static void submitScore(double total);
    static void viewTopScopre();
    static void viewMedals();
    static void viewMoreGames();
    static void gotoLogo();
    static void viewWalk();
    static void viewiOsVersion();
    static void viewAndroidVersion();
    static void showMidRoll();

    /// Whether a click at a point of the window, in pixels, lands on a button that is shown, touchable and uncovered.
    static bool checkNativeClickOnButton(const engine::DisplayObject& button, double stageX, double stageY);

    /// Ends the run with a message for the player and, on the portal, a button that leads to the game's page.
    static void showError(std::string_view message);

private:
    friend class engine::Runtime;
    Preloader();

    void loaderZ();
    void handlerProgress();
    void loaderDef();
    void checkLoaded();
    void ini();

    /// Runs `call` on the portal's client, where there is one. No fault of the client's concerns the game.
    template <class Call>
    static void withPortal(Call&& call);
    static void navigateTo(platform::PortalLink link);

    platform::PortalClient* _portal = nullptr;
    std::string_view _parthner;
    engine::Timer _startAnyway;
    std::unique_ptr<Zarnholt> _game;
};

} // namespace game
