/*
 * Takes the game from a decided launch to its first command. handlerIni() sets up the add-ons,
 * launches the engine with GameWrapper as its root and subscribes to the framework's events. READY
 * leads to iniDepositary(), which makes the sound and picture stores, and the loaded pictures lead
 * to iniGame(), which starts ApplicationFacade. A graphics or loading error ends in
 * Preloader::showError() instead.
 */
#include "game/Zarnholt.h"

#include "embedded/data.h"
#include "engine/Engine.h"
#include "framework/MorvaneGameFrameworkAddons.h"
#include "framework/MorvaneGameFrameworkAddonsEvents.h"
#include "framework/depositary/MorvaneGameFrameworkDepositaryManager.h"
#include "framework/extensions/MorvaneTraceModule.h"
#include "game/ApplicationFacade.h"
#include "game/GameAtlasDepositary.h"
#include "game/GameMediaDepositary.h"
#include "game/Preloader.h"
#include "game/model/data/Global.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/GameWrapper.h"
#include "platform/Host.h"
#include "platform/Services.h"
#include "platform/Settings.h"

namespace game {

void Zarnholt::handlerIni() {
    engine::trace("Zarnholt");
    auto& addons = framework::addons();
    // On the web this gives an empty PrerollImage, so the two picture paths are used only on other
    // systems.
    const auto onPhones = [&addons](const char* path) {
        return addons.os() == addons.WEB ? framework::PrerollImage() : std::string(path);
    };
    addons.ini(engine::host().settings().appStoreId, onPhones("preroll/preroll.png"), onPhones("preroll/preroll2.png"),
               framework::parseXml(embedded::data("application.xml")));

    auto& quenrel = engine::Engine::getInstance();
    quenrel.handleLostContext = !addons.isIOs();
    quenrel.launch([] { return std::make_shared<GameWrapper>(); });
    addons.setQuenrel(quenrel);
    addons.trace_module().enableCategory(framework::MorvaneTraceModule::SYSTEM);

    addons.addEventListener(framework::Events::QUENREL_ACTIVE, this, &Zarnholt::pauseOff);
    addons.addEventListener(framework::Events::QUENREL_DIACTIVATE, this, &Zarnholt::pauseOn);
    addons.addEventListener(framework::Events::QUENREL_CONTEXT3D_ERROR, this, &Zarnholt::onContextError);
    addons.addEventListener(framework::Events::READY, this, &Zarnholt::iniDepositary);
}

void Zarnholt::pauseOn() {
    engine::trace("PAUSE ON");
    // Can be posted before iniGame() has created the facade that binds the command, since the
    // listeners are added in handlerIni().
    postNotification(PAUSE_GAME, false);
}

void Zarnholt::pauseOff() {
    engine::trace("PAUSE OFF");
    postNotification(RESUME_GAME);
}

void Zarnholt::onContextError() {
    engine::trace("EMBED WITH ERRORS (check direct mode in HTML)");
    Preloader::showError("Zarnholt needs hardware graphics, and could not start them. " +
                         engine::host().graphics().contextError());
}

void Zarnholt::iniDepositary() {
    // Sounds begin loading first, but nothing below waits for them: only the atlases hold back
    // iniGame().
    Global::media_depositary() = std::make_shared<GameMediaDepositary>();
    const auto atlases = Global::depositary() = std::make_shared<GameAtlasDepositary>();
    // Loading starts in the constructor and may already be over here. A COMPLETE listener added
    // after that would come too late, so the game starts directly.
    if (atlases->completed()) return iniGame();
    atlases->addEventListener(engine::COMPLETE, this, &Zarnholt::iniGame);
    atlases->addEventListener(GameAtlasDepositary::LOAD_FAILED, this, &Zarnholt::onLoadFailed);
}

void Zarnholt::onLoadFailed(const framework::LoadFailedEvent& event) {
    Preloader::showError("Zarnholt could not load its file " + event.path + ".");
}

void Zarnholt::iniGame() {
    // Otherwise the next launch on Android would take this one for a crash, and play at half scale for good.
    framework::MorvaneGameFrameworkDepositaryManager::finishLoading();
    if (platform::Page* page = engine::host().services().page) page->hideLoadingBar();
    framework::addons().clearPreroll();
    framework::addons().ambilight();
    // Comes last: the first getInstance() binds the commands, and sturtup() then posts the
    // notification that needs them.
    ApplicationFacade::getInstance().sturtup(this);
}

} // namespace game
