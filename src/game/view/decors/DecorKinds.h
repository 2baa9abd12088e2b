#pragma once

#include "game/view/Motion.h"
#include "game/view/decors/Decor.h"

namespace game {

/// Plays through on each touch and holds its last frame.
class DecorArrow : public Decor {
public:
    DecorArrow() : Decor(SoundIDS::SOUND_DECOR_ARROW) {}
    void onTick(double step) override;
};

/// Shows himself on each touch and hides again.
class DecorIceMan : public Decor {
public:
    DecorIceMan() : Decor(SoundIDS::SOUND_DECOR_ETI) {}
    void onTick(double step) override;
};

/// Bursts on a touch and is gone.
class BurstingDecor : public Decor {
public:
    BurstingDecor() : Decor(SoundIDS::SOUND_UNIT_BAT) { needDestroy = true; }
};

class DecorMashroom : public BurstingDecor {};
class DecorSkull : public BurstingDecor {};

/// Changes on its first touch and stays changed.
class ChangingDecor : public Decor {
public:
    void onTick(double step) override;

protected:
    using Decor::Decor;
};

class DecorPyramid : public ChangingDecor {
public:
    DecorPyramid() : ChangingDecor(SoundIDS::SOUND_DECOR_PYRAMID) {}
};

class DecorSnowman : public ChangingDecor {
public:
    DecorSnowman() : ChangingDecor(SoundIDS::SOUND_DECOR_SNOW_MAN) {}
};

/// Grazes and looks up by turns, until a touch sends it running.
class DecorSheep : public Decor {
public:
    DecorSheep() : Decor(SoundIDS::SOUND_DECOR_SHEEP) {}

    void create() override;
    void onTick(double step) override;
    void setIsCliked(bool value) override;

private:
    enum class Mood { resting, grazing, lookingUp, startled, running };

    Mood _mood = Mood::resting;
    /// Seconds left of the resting or the grazing.
    double _timer = 0;
};

/// Comes in from either edge after a wait, and has no picture until then. A touch knocks it out of the sky.
class DecorBird : public Decor {
public:
    DecorBird() : Decor(SoundIDS::SOUND_DECOR_CREW) { bringToFront = true; }

    void create() override;
    void onTick(double step) override;

private:
    void appear();

    double _delay = 0;
    Bob _bob;
};

/// Plods along, and hides in its shell for a few seconds when touched.
class DecorTurtle : public Decor {
public:
    DecorTurtle();
    void onTick(double step) override;

private:
    void hide(double step);

    double _delay = 0;
};

} // namespace game
