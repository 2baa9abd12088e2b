#pragma once

#include "game/model/vo/ValueObjects.h"
#include "game/view/ViewElement.h"

#include <memory>

namespace game {

/// A blast, centred on its position. ExplosionsManager deals its damage once; its side is its `shellGroup`.
class IExplosion : public ViewElement {
public:
    const ExplosionVO& explosionVO() const { return _explosionVO; }
    /// Keeps a copy, since a tower's blast comes with a record of its own radius.
    void setExplosionVO(const ExplosionVO& record) {
        _explosionVO = record;
        id = record.id;
        range = record.range;
        joltingPower = record.joltingPower;
        containerId = record.containerId;
    }

    /// Weakens the blast by 30 per cent of the damage it had at the first call.
    virtual void updateDamage() = 0;

    double joltingPower = 0;
    double damage = 0;
    int group = 0;
    /// Struck instead of whatever stands on the search tiles.
    std::shared_ptr<IViewElement> forceTarget;

private:
    ExplosionVO _explosionVO;
};

} // namespace game
