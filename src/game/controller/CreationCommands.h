/*
 * Declares the commands that put things on the field, each typed by the body it accepts: the
 * template argument of SimpleCommand is what execute receives by const reference. The commands
 * have no fields, so whatever an execute needs comes with the body or is looked up in proxies and
 * repositories.
 */
#pragma once

// Every field object comes into being through one of these: it hands the request to the proxy of the object's kind,
// naming the follow-up that will carry the new object to its mediator.

#include "engine/bus/Command.h"
#include "game/model/data/NotificationsConsts.h"

namespace game {

struct CreateTowerCommand : engine::SimpleCommand<CreateTower> {
    void execute(const CreateTower& body) override;
};

// Takes no body: the towers are listed by GameProxy, which must know the level's list by the time
// this runs. An empty list makes the command do nothing.
struct CreateStartTowersCommand : engine::SimpleCommand<> {
    void execute(const engine::NoBody&) override;
};

struct CreateRoofTowerCommand : engine::SimpleCommand<std::shared_ptr<ITower>> {
    void execute(const std::shared_ptr<ITower>& tower) override;
};

struct CreateTowerMenuCommand : engine::SimpleCommand<CreateTowerMenu> {
    void execute(const CreateTowerMenu& body) override;
};

struct CreateUnitCommand : engine::SimpleCommand<CreateUnit> {
    void execute(const CreateUnit& body) override;
};

struct CreateSubUnitCommand : engine::SimpleCommand<CreateSubUnit> {
    void execute(const CreateSubUnit& body) override;
};

struct CreateHealthBarCommand : engine::SimpleCommand<CreateHealthBar> {
    void execute(const CreateHealthBar& body) override;
};

// Creates no object, unlike its neighbours; it asks GameProxy to carry out the blow.
struct CreateMeleeAtackCommand : engine::SimpleCommand<CreateMeleeAtack> {
    void execute(const CreateMeleeAtack& body) override;
};

struct CreateShellCommand : engine::SimpleCommand<CreateShell> {
    void execute(const CreateShell& body) override;
};

// The damage is converted to an integer on the way to the proxy.
struct CreateExplosionCommand : engine::SimpleCommand<CreateExplosion> {
    void execute(const CreateExplosion& body) override;
};

struct CreateDebrisCommand : engine::SimpleCommand<CreateDebris> {
    void execute(const CreateDebris& body) override;
};

struct CreateShootEffectCommand : engine::SimpleCommand<CreateShootEffects> {
    void execute(const CreateShootEffects& body) override;
};

struct CreateAfterHitEffectCommand : engine::SimpleCommand<CreateAfterHitEffect> {
    void execute(const CreateAfterHitEffect& body) override;
};

struct CreateFullenCommand : engine::SimpleCommand<CreateFullen> {
    void execute(const CreateFullen& body) override;
};

// Goes through createParticle, so no follow-up is named.
struct CreateParticleCommand : engine::SimpleCommand<CreateParticle> {
    void execute(const CreateParticle& body) override;
};

struct CreateMagicCommand : engine::SimpleCommand<CreateMagic> {
    void execute(const CreateMagic& body) override;
};

struct CreateAfterMagicEffect : engine::SimpleCommand<AfterMagicEffectRequest> {
    void execute(const AfterMagicEffectRequest& body) override;
};

struct CreateDecorCommand : engine::SimpleCommand<CreateDecor> {
    void execute(const CreateDecor& body) override;
};

// The body is the background number, the key to the decor settings in DecorsRepository. The decors
// are requested through CREATE_DECOR, not created here.
struct CreateDecorsOnLevelCommand : engine::SimpleCommand<int> {
    void execute(const int& bgNum) override;
};

struct CreateResourceCommand : engine::SimpleCommand<CreateResources> {
    void execute(const CreateResources& body) override;
};

// A request whose p is empty is dropped without notice.
struct CreateResourceTF : engine::SimpleCommand<ResourceTFRequest> {
    void execute(const ResourceTFRequest& body) override;
};

struct CreateMessageCommand : engine::SimpleCommand<std::string> {
    void execute(const std::string& text) override;
};

// Uses the same proxy as CreateMessageCommand, with a view class and a follow-up of its own.
struct CreateMessageTimerCommand : engine::SimpleCommand<double> {
    void execute(const double& seconds) override;
};

struct CreateViewElementCommand : engine::SimpleCommand<CreateViewElement> {
    void execute(const CreateViewElement& body) override;
};

} // namespace game
