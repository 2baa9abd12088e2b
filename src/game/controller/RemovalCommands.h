/*
 * Takes objects off the field, either a whole kind at once or a single one. The bulk commands are
 * aliases of one template that differ only in the proxy and the method they name; the others pass
 * their body on to a proxy.
 */
#pragma once

#include "engine/bus/Command.h"
#include "game/model/CombatProxies.h"
#include "game/model/SceneryProxies.h"
#include "game/model/TowersProxy.h"
#include "game/model/UnitsProxy.h"

#include <memory>

namespace game {

/// One step of a level's tear-down: empties one proxy.
template <class KindProxy, void (KindProxy::*removeAll)()>
struct RemoveAllCommand : engine::SimpleCommand<> {
    // The parentheses around the member pointer are required, because a call binds tighter than
    // the .* operator. The method must take nothing and return void to fit the template parameter.
    void execute(const engine::NoBody&) override { (proxy<KindProxy>().*removeAll)(); }
};

using RemoveAllUnitsCommand = RemoveAllCommand<UnitsProxy, &UnitsProxy::removeAllUnits>;
using RemoveAllTowersCommand = RemoveAllCommand<TowersProxy, &TowersProxy::removeAllTowers>;
using RemoveAllMagicsCommand = RemoveAllCommand<MagicProxy, &MagicProxy::removeAllMagics>;
using RemoveAllExplosionsCommand = RemoveAllCommand<ExplosionsProxy, &ExplosionsProxy::removeAllExplosions>;
using RemoveAllResourcesTFsCommand = RemoveAllCommand<ResourcesTFsProxy, &ResourcesTFsProxy::removeAllRecourcesTFs>;
using RemoveAllDecorsCommand = RemoveAllCommand<DecorsProxy, &DecorsProxy::removeAllDecors>;
using RemoveAllShellsCommand = RemoveAllCommand<ShellsProxy, &ShellsProxy::removeAllShells>;

struct RemoveTowerCommand : engine::SimpleCommand<std::shared_ptr<ITower>> {
    void execute(const std::shared_ptr<ITower>& tower) override {
        // removeTower takes a reference, so a null tower has to be filtered out first; it is
        // ignored.
        if (tower) proxy<TowersProxy>().removeTower(*tower);
    }
};

struct RemoveTowerMenuCommand : engine::SimpleCommand<bool> {
    void execute(const bool& immediately) override { proxy<TowerMenuProxy>().removeFromStage(immediately); }
};

// The body is a view class, not an instance, so the sender needs no pointer to the message.
struct RemoveMessageCommand : engine::SimpleCommand<ViewClass> {
    void execute(const ViewClass& vclass) override { proxy<MessageProxy>().destroyViewObject(vclass); }
};

} // namespace game
