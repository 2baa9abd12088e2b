/*
 * Declares the commands behind screen changes and overlays. They keep no state, so creation and
 * removal are tied together only by what their bodies name: an instance, a view class, or nothing
 * where the class is fixed.
 */
#pragma once

#include "engine/bus/Command.h"
#include "game/model/data/NotificationsConsts.h"

#include <memory>

// The commands that make and remove screens, components and the curtains over them. Each passes its request on to the
// proxy of that kind.

namespace game {

// The body is a variant: FormParams when the form needs parameters or flags, a bare ViewClass when
// it does not.
struct CreateFormCommand : engine::SimpleCommand<CreateForm> {
    void execute(const CreateForm& body) override;
};

struct DestroyFormCommand : engine::SimpleCommand<DestroyForm> {
    void execute(const DestroyForm& body) override;
};

struct CreateGateCommand : engine::SimpleCommand<CreateGate> {
    void execute(const CreateGate& body) override;
};

struct CreateBlackScreenCommand : engine::SimpleCommand<CreateBlackScreen> {
    void execute(const CreateBlackScreen& body) override;
};

// Needs no body, because the black screen has a single class.
struct RemoveBlackScreenCommand : engine::SimpleCommand<> {
    void execute(const engine::NoBody& body) override;
};

struct CreateUIComponentCommand : engine::SimpleCommand<CreateUIComponent> {
    void execute(const CreateUIComponent& body) override;
};

struct RemoveUIComponentCommand : engine::SimpleCommand<std::shared_ptr<IComponent>> {
    void execute(const std::shared_ptr<IComponent>& component) override;
};

// Takes the same body as RemoveUIComponentCommand but calls the proxy's forced removal.
struct ForceRemoveComponentCommand : engine::SimpleCommand<std::shared_ptr<IComponent>> {
    void execute(const std::shared_ptr<IComponent>& component) override;
};

struct RemoveSaveSlotsCommand : engine::SimpleCommand<bool> {
    void execute(const bool& force) override;
};

struct CreatePopUpCommand : engine::SimpleCommand<ShowPopUp> {
    void execute(const ShowPopUp& body) override;
};

// Names the pop-up by class, so the sender needs no instance.
struct DestroyPopUpCommand : engine::SimpleCommand<ViewClass> {
    void execute(const ViewClass& popUpClass) override;
};

} // namespace game
