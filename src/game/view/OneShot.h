#pragma once

#include "game/view/ViewElement.h"

namespace game {

/// An animation that plays once, centred on its position, and then has itself removed. Its last frame is never seen.
template <class Contract>
class OneShot : public Contract {
public:
    OneShot() { this->needContent = true; }

    void create() override {
        Contract::create();
        this->centrePivot(*this);
        this->playOnClock(*this->content);
    }

    void onTick(double step) override {
        Contract::onTick(step);
        if (this->content && this->frameStep == this->lastFrame()) removeFromField();
    }

protected:
    /// Asks the proxy that owns the object to remove it.
    virtual void removeFromField() = 0;
};

} // namespace game
