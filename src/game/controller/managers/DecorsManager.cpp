/*
 * Steps the scenery once per call of checkDecors, which sorts decors by whether their type moves
 * and whether they have been touched. Untouched movers may wander, touched movers go through their
 * answer tick after tick, and still ones answer a touch at once. A touch arrives as a flag on the
 * decor, and an answer may play sounds, award a medal or take the decor off the field.
 */
#include "game/controller/managers/DecorsManager.h"

#include "game/controller/managers/Combat.h"
#include "game/model/SceneryProxies.h"
#include "game/model/data/Global.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/decors/DecorKinds.h"
#include "game/view/media/SoundFX.h"

#include <utility>

namespace game {

using combat::is;

namespace {

constexpr int CROWS_FOR_MEDAL = 10;
/// Opacity that a falling bird loses in a tick.
constexpr double BIRD_FADE = 0.035;

/// Birds and turtles cross the stage back and forth.
void wander(IDecor& decor) {
    if (!is<DecorBird>(decor) && !is<DecorTurtle>(decor)) return;
    decor.x += decor.xSpeed;
    if (Global::isOutOfStage(decor)) {
        decor.xSpeed = -decor.xSpeed;
        decor.scaleX = -decor.scaleX;
    }
}

} // namespace

DecorsManager::DecorsManager() : _decorsProxy(proxy<DecorsProxy>()) {}

void DecorsManager::checkDecors() {
    for (const auto& decor : _decorsProxy.arrDecorsOnField()) {
        const bool moves = decor->type == Constants::DECOR_TYPE_HARD;
        if (!decor->isCliked()) {
            if (moves) wander(*decor);
        } else if (moves) {
            answerMoving(*decor);
        } else {
            answerStill(*decor);
        }
    }
}

void DecorsManager::answerStill(IDecor& decor) {
    decor.playContent = true;
    // Taking the touch back here makes one touch give one answer.
    decor.setIsCliked(false);
    if (decor.arrSoundsCreated.empty()) return;

    SoundFX::play(decor.arrSoundsCreated);
    if (is<DecorIceMan>(decor)) _helloYeti.award();
    if (is<DecorPyramid>(decor)) _monument.award();
    if (is<DecorSnowman>(decor)) _snowman.award();
    // These two fall to pieces, and only once.
    if (is<DecorPyramid>(decor) || is<DecorSnowman>(decor)) decor.arrSoundsCreated.clear();
}

// A moving decor stays touched, so this runs on every tick of its answer.
void DecorsManager::answerMoving(IDecor& decor) {
    // The list is emptied as it is played, so later ticks of the same answer are silent.
    SoundFX::play(std::exchange(decor.arrSoundsCreated, {}));

    if (is<DecorSheep>(decor)) {
        decor.x += decor.xSpeed;
        _sheep.award();
        if (Global::isOutOfStage(decor)) _decorsProxy.removeDecorFromField(decor);
    } else if (is<DecorBird>(decor)) {
        dropBird(decor);
    } else if (is<DecorTurtle>(decor)) {
        _turtle.award();
    }
}

void DecorsManager::dropBird(IDecor& bird) {
    // The count stops at CROWS_FOR_MEDAL, so the last comparison holds just once and the award is
    // not asked for again.
    if (!bird.isChanged && _touchedCrews < CROWS_FOR_MEDAL && ++_touchedCrews == CROWS_FOR_MEDAL) _crows.award();

    if (bird.ySpeed != 0) {
        bird.y += bird.ySpeed;
        // At 0.035 a tick, an opacity of 1 passes zero on the 29th tick, but the bird is removed
        // only on leaving the stage.
        bird.alpha -= BIRD_FADE;
    }
    if (Global::isOutOfStage(bird)) {
        // The replacement takes the fallen bird's record and start point, which are read before
        // the bird is removed.
        postNotification(CREATE_DECOR, {.cl = viewClass<DecorBird>(), .doVo = bird.decorVO(), .p = bird.pStartPos});
        _decorsProxy.removeDecorFromField(bird);
    }
}

} // namespace game
