#pragma once

// A close look at the field of a running battle, and ways to put things on it that no level does.

#include "game/Imports.h"
#include "game/model/CombatProxies.h"
#include "game/model/Repositories.h"
#include "game/model/TowersProxy.h"
#include "game/model/UnitsProxy.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/towers/ITower.h"
#include "game/view/units/Unit.h"
#include "support/TestLevel.h"

#include <gmock/gmock.h>

namespace game {

using test::Battle;
using test::TestLevel;

inline constexpr double TICK = 1.0 / 31;
/// Keeps a level from ending when the enemies under test are gone.
inline const TestLevel::Line LATECOMER{.id = "e_1_01", .start = 3'600'000};

/// Everything of that class on the screen, back to front.
template <class T>
std::vector<std::shared_ptr<T>> allOnScreen() {
    std::vector<std::shared_ptr<T>> found;
    playtest::forEachVisible([&](DisplayObject& object) {
        if (auto* match = dynamic_cast<T*>(&object)) found.push_back(shared(match));
    });
    return found;
}

template <class T>
std::shared_ptr<T> onScreen() {
    const auto found = allOnScreen<T>();
    return found.empty() ? nullptr : found.front();
}

/// Plays until something of that class is on the screen.
template <class T>
std::shared_ptr<T> awaitOnScreen(Battle& battle, double seconds = 60) {
    if (!battle.waitUntil([] { return onScreen<T>() != nullptr; }, seconds))
        throw std::runtime_error("No " + shortClassName(typeid(T)) + " appeared");
    return onScreen<T>();
}

inline std::shared_ptr<ITower> towerOnField(std::string_view id) {
    return proxy<TowersProxy>().arrTowersOnField.findIf([id](const ITower& tower) { return tower.id == id; });
}

inline bool isAnyTowerHurt() {
    return proxy<TowersProxy>().arrTowersOnField.findIf([](const ITower& t) { return t.hp() < t.maxHealth; }) !=
           nullptr;
}

/// From now on, no fight is cut short by a tower falling.
inline void fortifyTowers() {
    constexpr int PLENTY = 1'000'000;
    for (const auto& tower : proxy<TowersProxy>().arrTowersOnField) {
        tower->maxHealth = PLENTY;
        tower->setHp(PLENTY);
    }
}

/// Brings out a unit of that class at once. The record must outlive it.
inline std::shared_ptr<Unit> release(const std::string& id, Side from = Constants::FROM_LEFT,
                                     const UnitVO* record = nullptr) {
    const auto before = proxy<UnitsProxy>().arrUnitsOnField().size();
    postNotification(CREATE_UNIT, {.cl = Imports::find(Imports::UNITS, id),
                                   .id = id,
                                   .unitVo = record ? record : UnitsRepository::getInstance().getUnitInfoById(id),
                                   .from = from});
    return std::dynamic_pointer_cast<Unit>(proxy<UnitsProxy>().arrUnitsOnField().snapshot().at(before));
}

/// A unit that stays where it is put, given as a point of the stage.
inline std::shared_ptr<Unit> station(const std::string& id, double stageX) {
    auto unit = release(id);
    unit->x = stageX - Battle::onStage({}).x;
    unit->moveSpeed = 0;
    return unit;
}

inline void pauseFor(Battle& battle, double seconds) {
    battle.press("Button_MainMenu");
    battle.awaitComponent("ComponentPopUpPause");
    battle.wait(seconds);
    battle.answer("ComponentPopUpPause", "Button_Game");
}

/// The frame, and the place within its owner, of every clip that an object is made of.
inline std::vector<std::array<double, 4>> poseOf(const IViewElement& object) {
    std::vector<std::array<double, 4>> pose;
    for (const auto& child : object.container->children()) {
        if (const auto* clip = dynamic_cast<const MovieClip*>(child.get()))
            pose.push_back({static_cast<double>(clip->currentFrame()), clip->x, clip->y, clip->rotation});
    }
    return pose;
}

inline int timesPlayed(Battle& battle, SoundId sound) {
    const auto& sounds = battle.host().sounds();
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
}

} // namespace game
