/*
 * Puts the small things of the game screen in place and carries them to their end: counters,
 * dropped resources, floating texts, messages and the tower menu. The free functions set up an
 * object, hand it to its proxy and, where it moves, start a tween whose completion removes it or
 * starts the next step. The mediators below connect these functions to notifications and do what
 * has to happen on each tick. A collected resource comes full circle, since its flight ends in a
 * notification that changes the counter on the panel.
 */
#include "game/view/mediators/PanelMediators.h"

#include "game/controller/managers/ResourcesManager.h"
#include "game/controller/managers/TowersManager.h"
#include "game/model/MediatorsRegistry.h"
#include "game/model/PanelProxies.h"
#include "game/model/ResourcesProxy.h"
#include "game/model/SceneryProxies.h"
#include "game/model/data/Global.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/mediators/ObjectMediators.h"
#include "game/view/messages/IMessage.h"
#include "game/view/resourceTF/IResourceTF.h"
#include "game/view/resources/IResource.h"
#include "game/view/score/AmountMinMaxTF.h"
#include "game/view/score/ScoreProgress.h"
#include "game/view/towerMenu/ITowerMenu.h"
#include "game/view/towers/ITower.h"

#include <algorithm>
#include <string>
#include <utility>

namespace game {
namespace {

// The id goes in first, because the counter is given away by the move and may be empty afterwards.
void registerCounter(std::shared_ptr<IScoreTF> counter, std::string id) {
    counter->id = std::move(id);
    proxy<ScoreTFsProxy>().setScoreTFToField(std::move(counter));
}

void layResource(const AddResource& body) {
    constexpr Point LIFT{0, -25};
    IResource& resource = *body.r;
    resource.resCount = toInt(body.d.value);
    if (body.d.resVo) resource.resourceVo = *body.d.resVo;
    // The resource appears 25 above the given point, so (100, 200) becomes (100, 175).
    resource.setPosition(body.d.p + LIFT);
    MediatorsRegistry::getInstance().addMediatorToRegister<ResourceMediator>(body.r);
    proxy<ResourcesProxy>().addResourseToField(resource);
}

// The amount is credited on arrival, half a second after the flight starts, and not when it is
// collected. The credit reads the resource's id and count, so it has to come before the removal.
void flyResourceToPanel(const std::shared_ptr<IResource>& resource) {
    constexpr double FLIGHT_TIME = 0.5;
    const Point panel = Global::gameContainer()->position();
    const auto credit = [flown = resource.get()] {
        postNotification(CHANGE_RESOURCE_IN_PANEL, {.id = flown->id, .count = flown->resCount, .add = true});
        proxy<ResourcesProxy>().removeResourceFromField(*flown);
    };
    Tweener::addTween(*resource, {{Prop::x, panel.x}, {Prop::y, panel.y}}, {.time = FLIGHT_TIME, .onComplete = credit});
}

void fadeTextAway(IResourceTF& text) {
    constexpr double FADE_TIME = 0.4;
    const auto remove = [&text] { proxy<ResourcesTFsProxy>().removeResourceTFfromField(text); };
    Tweener::addTween(text, {{Prop::alpha, 0}}, {.time = FADE_TIME, .onComplete = remove});
}

// The rise is at least 45, and a random value of 0.4 adds 10, taking a text from y 300 to 245.
// After 0.7 seconds fadeTextAway() takes over, and the text is gone 0.4 seconds later.
void floatTextUp(IResourceTF& text) {
    constexpr double MIN_RISE = 45;
    constexpr double EXTRA_RISE = 25;
    constexpr double RISE_TIME = 0.7;
    Tweener::addTween(
        text, {{Prop::y, text.y - (MIN_RISE + engine::random() * EXTRA_RISE)}},
        {.time = RISE_TIME, .transition = Transition::easeIn, .onComplete = [&text] { fadeTextAway(text); }});
}

void showMessageAt(const std::shared_ptr<IMessage>& message, Point position) {
    message->setPosition(position);
    proxy<MessageProxy>().addMessageToField(*message);
    MediatorsRegistry::getInstance().addMediatorToRegister<MessageMediator>(message);
}

void flyMessageIn(const AddMessage& body) {
    constexpr Point OFF_SCREEN{Global::getEndX() + 50, 150};
    // With a right edge of 800 the message starts at 850, out of sight, and comes to rest at 205.
    constexpr double REST_X = Global::getEndX() / 2 - 195;
    body.m->strMessage = body.d.str;
    showMessageAt(body.m, OFF_SCREEN);
    Tweener::addTween(*body.m, {{Prop::x, REST_X}}, {.time = 1, .transition = Transition::easeOutElastic});
}

// Unlike flyMessageIn() this needs no tween, as the countdown appears directly in its corner.
void showCountdown(const AddMessageTimer& body) {
    constexpr Point CORNER{15, 50};
    body.m->value = body.d.val;
    showMessageAt(body.m, CORNER);
}

} // namespace

void ScoreTFsMediator::interests(Interests& on) {
    on(UPDATED_RESOURCE,
       [](const UpdatedResource& body) { proxy<ResourcesProxy>().addResource(body.id, body.value, body.sc); });
    on(SET_SCORE_PROGRESS, [](const SetScoreProgress& body) {
        const int gold = ResourcesManager::getInstance().getCurrentGold();
        // The counter is given the current gold at once, so it does not have to wait for the next
        // change to learn it.
        registerCounter(std::make_shared<ScoreProgress>(body.tf, gold), body.resId);
    });
    on(SET_AMOUNT_MIN_MAX_TF, [](const SetAmountMinMaxTf& body) {
        // These counters have no resource id and go by the name of their text field, which is the
        // id an UPDATED_TF must carry to reach them.
        registerCounter(std::make_shared<AmountMinMaxTF>(body.tf), body.tf->name);
    });
    on(UPDATED_TF, [](const UpdatedTf& body) {
        // Negative values are shown as 0, so -3 of 5 becomes 0 of 5.
        proxy<ScoreTFsProxy>().updateTf(body.id,
                                        {.valueA = std::max(body.valueA, 0), .valueB = std::max(body.valueB, 0)});
    });
    // A plain text needs no counter.
    on(SET_SIMPLE_TF, [] {});
    // Not through listenToTick(): the counters also roll in the shop and under the result.
    on(TIMER_TICK, &ScoreTFsMediator::tickTimer);
}

void ScoreTFsMediator::tickTimer(double step) {
    ResourcesManager::getInstance().updatePanelResources(step);
}

void ResourcesMediator::interests(Interests& on) {
    on(ADD_RESOURCE_ON_FIELD, layResource);
    on(MOVE_RESOURCE_TO_PANEL, flyResourceToPanel);
}

void ResourcesTFsMediator::interests(Interests& on) {
    listenToTick(on);
    on(ADD_RESOURCE_TF_ON_FIELD, [](const AddResourceTF& body) {
        body.r->setPosition(body.d.p);
        body.r->count = body.d.count;
        proxy<ResourcesTFsProxy>().addResourseTFtoField(*body.r);
    });
}

void ResourcesTFsMediator::tickTimer(double /*step*/) {
    // The exchange marks a text as started while testing it. Without the mark every tick would add
    // another tween to the same text.
    for (const auto& text : proxy<ResourcesTFsProxy>().arrResourcesTFsOnField())
        if (!std::exchange(text->started, true)) floatTextUp(*text);
}

void MessagesMediator::interests(Interests& on) {
    listenToTick(on);
    on(ADD_MESSAGE_ON_FIELD, flyMessageIn);
    on(ADD_MESSAGE_TIMER_ON_FIELD, showCountdown);
}

void MessagesMediator::tickTimer(double /*step*/) {
    constexpr double FADE_PER_TICK = 0.03;
    auto& messages = proxy<MessageProxy>();
    for (const auto& message : messages.arrMessages()) {
        // The fade goes by ticks and not by seconds. From full opacity it takes 34 of them, since
        // 33 leave 0.01. A message whose timeLeft is not set keeps its opacity.
        if (message->timeLeft) message->alpha -= FADE_PER_TICK;
        if (message->alpha <= 0) messages.removeMessageFromField(*message);
    }
}

void TowerMenuMediator::interests(Interests& on) {
    listenToTick(on);
    on(ADD_TOWER_MENU_ON_FIELD, &TowerMenuMediator::onAddMenu);
}

void TowerMenuMediator::onAddMenu(const AddTowerMenu& body) {
    constexpr double OVERLAP = 22;
    const ITower& tower = *body.d.st;
    _menu = body.t;
    _menu->currentTower = body.d.st;
    // The menu overlaps the tower's right side by 22 and starts at half its height. A tower at
    // (100, 200) that is 60 wide and 80 high puts it at (138, 240).
    _menu->setPosition({tower.x + tower.width() - OVERLAP, tower.y + tower.height() / 2});
    _menu->disabled = body.d.disable;
    proxy<TowerMenuProxy>().addTowerMenuToField(*_menu);
}

// The menu ticks only as long as its tower is on the field. If the tower has gone, the menu is
// taken off the field; if the menu has already let go of its tower, only the pointer here is
// dropped.
void TowerMenuMediator::tickTimer(double step) {
    if (!_menu) return;
    // A menu lets go of its tower as soon as it starts to close.
    if (!_menu->currentTower) return _menu.reset();
    if (TowersManager::getInstance().isTowerExistsOnField(*_menu->currentTower)) return _menu->onTick(step);
    proxy<TowerMenuProxy>().removeTowerMenuFromField();
    _menu.reset();
}

} // namespace game
