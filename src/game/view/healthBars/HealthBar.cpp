/*
 * Scales a fill to the share of health left, picks its frame, and calls afterEnd() when nothing is
 * left.
 */
#include "game/view/healthBars/HealthBar.h"

#include <algorithm>

namespace game {

namespace {

enum BarFrame { HIGH_FRAME, MIDDLE_FRAME, LOW_FRAME };

constexpr double MIDDLE_BELOW = 0.75;
constexpr double LOW_BELOW = 0.45;

} // namespace

HealthBar::HealthBar(std::string_view frameId, std::string_view barId, Point barPosition)
    : _barId(barId), _barPosition(barPosition) {
    id = frameId;
    needContent = true;
}

void HealthBar::create() {
    IHealthBar::create();
    bar = addClip(_barId, _barPosition);
    touchable = false;
}

void HealthBar::update(double value) {
    if (!bar || !(health > 0)) return;
    const double ratio = value / health;
    bar->scaleX = std::clamp(ratio, 0.0, 1.0);
    // A value of 100 out of 200 gives 0.5: a half-wide fill on the middle frame. At exactly 0.75
    // the frame stays as it was.
    if (ratio < LOW_BELOW)
        bar->setCurrentFrame(LOW_FRAME);
    else if (ratio < MIDDLE_BELOW)
        bar->setCurrentFrame(MIDDLE_FRAME);
    else if (ratio > MIDDLE_BELOW)
        bar->setCurrentFrame(HIGH_FRAME);
    // Comes last because the default afterEnd() destroys the bar.
    if (ratio <= 0) afterEnd();
}

void HealthBarKing::create() {
    HealthBar::create();
    container->setChildIndex(bar.get(), 0);
}

} // namespace game
