#pragma once

#include "game/view/decors/IDecor.h"

namespace game {

/// The base of all scenery. It stands still until DecorsManager lets its clip play.
class Decor : public IDecor {
public:
    void create() override;
    void onTick(double step) override;
    void setDecorVO(const DecorVO* record) override;

protected:
    /// `sound` is what a touch plays.
    explicit Decor(SoundId sound);

    void onDestroy() override { playContent = false; }

    bool isAtLastFrame() const { return content && frameStep == lastFrame(); }
    /// Lets the next touch play the sound again.
    void armSound() { arrSoundsCreated = {_sound}; }

    /// It leaves the field on its last frame.
    bool needDestroy = false;

private:
    SoundId _sound;
};

} // namespace game
