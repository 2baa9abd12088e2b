/*
 * Makes each kind of scenery answer a touch in its own way by steering frameStep and playContent
 * from tick to tick, around the shared Decor tick. The sheep goes through moods, while the bird
 * and the turtle work with a delay, isCliked() and isChanged. For those two, isChanged keeps the
 * first step of the answer from being repeated.
 */
#include "game/view/decors/DecorKinds.h"

#include "game/model/data/Global.h"

namespace game {

namespace {

/// A wait that is drawn anew each time.
struct Wait {
    double shortest;
    double longest;

    double draw() const { return randomBetween(shortest, longest); }
};

namespace sheep {
// Frames 0 to 5 lead into the meal, 6 to 15 repeat while it lasts, and 16 to 20 are the look up.
constexpr int GRAZE_FIRST_FRAME = 6;
constexpr int GRAZE_LAST_FRAME = 15;
constexpr int LOOK_UP_FRAME = 16;
constexpr int REST_FRAME = 20;
constexpr int RUN_FRAME = 22;
constexpr double SPEED = -2.5;
constexpr Wait FIRST_REST{0.5, 2};
constexpr Wait MEAL{0.5, 1.5};
constexpr Wait REST{1, 3.5};
} // namespace sheep

namespace bird {
constexpr int FLAP_LAST_FRAME = 16;
constexpr int STRUCK_FRAME = 17;
constexpr double SPEED = 1.5;
constexpr double FALL_SPEED = 10;
constexpr double OFF_SCREEN = 50;
constexpr double HEIGHT_SPREAD = 25;
constexpr double BOB_HEIGHT = 1.5;
constexpr Wait ABSENCE{2, 8};
} // namespace bird

namespace turtle {
constexpr int WALK_LAST_FRAME = 31;
constexpr int HIDE_FRAME = 32;
constexpr int HIDDEN_FRAME = 39;
constexpr int COME_OUT_FRAME = 50;
constexpr double SPEED = -0.5;
constexpr Wait HIDING{3, 4};
} // namespace turtle

} // namespace

void DecorArrow::onTick(double step) {
    Decor::onTick(step);
    if (isAtLastFrame()) playContent = false;
}

void DecorIceMan::onTick(double step) {
    Decor::onTick(step);
    if (!isAtLastFrame()) return;
    playContent = false;
    isChanged = true;
    frameStep = 0;
    content->setCurrentFrame(0);
    armSound();
}

void ChangingDecor::onTick(double step) {
    // Once changed, the shared tick is skipped as well, so it no longer moves the clip off its
    // last frame.
    if (isChanged) return;
    Decor::onTick(step);
    isChanged = isAtLastFrame();
}

void DecorSheep::create() {
    Decor::create();
    content->setCurrentFrame(sheep::REST_FRAME);
    _timer = sheep::FIRST_REST.draw();
    xSpeed = sheep::SPEED;
}

void DecorSheep::setIsCliked(bool value) {
    Decor::setIsCliked(value);
    // The next tick turns this into running, whatever the mood was; a touch during the run starts
    // its frames again.
    if (value) _mood = Mood::startled;
}

void DecorSheep::onTick(double step) {
    Decor::onTick(step);
    // Runs on in every mood, but only resting and grazing read it, and each is given a new wait on
    // entry.
    _timer -= step;
    switch (_mood) {
    case Mood::resting:
        if (_timer > 0) break;
        _mood = Mood::grazing;
        _timer = sheep::MEAL.draw();
        frameStep = 0;
        playContent = true;
        break;
    case Mood::grazing:
        if (frameStep == sheep::GRAZE_LAST_FRAME) frameStep = sheep::GRAZE_FIRST_FRAME;
        if (_timer > 0) break;
        _mood = Mood::lookingUp;
        frameStep = sheep::LOOK_UP_FRAME;
        break;
    case Mood::lookingUp:
        if (frameStep != sheep::REST_FRAME) break;
        _mood = Mood::resting;
        _timer = sheep::REST.draw();
        playContent = false;
        break;
    case Mood::startled:
        _mood = Mood::running;
        frameStep = sheep::RUN_FRAME;
        playContent = true;
        break;
    case Mood::running:
        if (isAtLastFrame()) frameStep = sheep::RUN_FRAME;
        break;
    }
}

void DecorBird::create() {
    // Decor::create() is put off until appear(), so content stays empty during the wait and
    // onTick() can tell that the bird is yet to come.
    _delay = bird::ABSENCE.draw();
}

void DecorBird::appear() {
    Decor::create();
    const bool fliesRight = randomIndex(2) == 0;
    x = fliesRight ? -bird::OFF_SCREEN : Global::getEndX() + bird::OFF_SCREEN;
    // Decor::create() has just set the position from pStartPos, so x and y may only be changed
    // after it.
    y += randomBetween(-bird::HEIGHT_SPREAD, bird::HEIGHT_SPREAD);
    xSpeed = fliesRight ? bird::SPEED : -bird::SPEED;
    scaleX = fliesRight ? -1 : 1;
    playContent = true;
}

void DecorBird::onTick(double step) {
    Decor::onTick(step);
    if (_delay > 0) {
        _delay -= step;
        return;
    }
    if (!content) appear();

    if (!isCliked()) {
        if (frameStep < bird::FLAP_LAST_FRAME)
            container->y = _bob.next(bird::BOB_HEIGHT);
        else
            frameStep = 0;
        return;
    }
    if (!isChanged) {
        isChanged = true;
        // Done once; repeated on each tick it would hold the clip at this frame and the fall would
        // never begin.
        frameStep = bird::STRUCK_FRAME;
    }
    if (isAtLastFrame()) {
        playContent = false;
        // xSpeed is left alone, so the bird drops 10 pixels a tick while still drifting sideways
        // by 1.5.
        ySpeed = bird::FALL_SPEED;
    }
}

DecorTurtle::DecorTurtle() : Decor(SoundIDS::SOUND_DECOR_TURTLE) {
    xSpeed = turtle::SPEED;
    playContent = true;
}

void DecorTurtle::onTick(double step) {
    Decor::onTick(step);
    if (!content) return;
    // The walk repeats frames 0 to 31; the last-frame test leads back to it after the turtle has
    // come out of its shell.
    if (isCliked())
        hide(step);
    else if (frameStep == turtle::WALK_LAST_FRAME || isAtLastFrame())
        frameStep = 0;
}

void DecorTurtle::hide(double step) {
    if (!isChanged) {
        isChanged = true;
        frameStep = turtle::HIDE_FRAME;
        _delay = turtle::HIDING.draw();
    }
    if (content->currentFrame() != turtle::HIDDEN_FRAME) return;
    _delay -= step;
    // False holds the clip on the hidden frame until the 3 to 4 seconds have run out.
    playContent = _delay <= 0;
    if (!playContent) return;
    frameStep = turtle::COME_OUT_FRAME;
    // These resets return the turtle to its walk and let the next touch start over with a newly
    // drawn wait.
    setIsCliked(false);
    isChanged = false;
    armSound();
}

} // namespace game
