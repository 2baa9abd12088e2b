#pragma once

#include "game/view/resources/IResource.h"

namespace game {

class DroppingObject;

/// The base of every dropped resource. It is tossed out like a piece of debris, but comes to rest above the floor.
class Resource : public IResource {
public:
    void create() override;
    void onTick(double step) override;

protected:
    void onDestroy() override { _recourceDropMc.reset(); }

private:
    std::shared_ptr<DroppingObject> _recourceDropMc;
};

class ResourceGold : public Resource {};
class ResourceCristal : public Resource {};
class ResourceRock : public Resource {};
class ResourceTree : public Resource {};

} // namespace game
