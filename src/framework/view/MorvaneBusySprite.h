#pragma once

#include "engine/display/Sprite.h"

#include <memory>

namespace framework {

/// Dims the whole game behind a spinner, and takes every touch, while something outside is waited for.
class MorvaneBusySprite : public engine::Sprite {
public:
    MorvaneBusySprite();
};

/// A module's place for its one busy sprite.
class BusyOverlay {
public:
    /// Covers `target`, or the stage. Does nothing while the overlay is up.
    void show(const std::shared_ptr<engine::DisplayObjectContainer>& target = nullptr);
    void release();

private:
    std::shared_ptr<MorvaneBusySprite> _sprite;
};

} // namespace framework
