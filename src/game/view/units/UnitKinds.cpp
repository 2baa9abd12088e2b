/*
 * Sets up the plain units through the traits they hand to the base, and adds code where one shoots
 * or dies differently. The shaman, catapult and archer run the common tick and then move the point
 * their shots start from. The exploding units turn an attack into a blast at a point that each
 * kind works out from its target, and die of it.
 */
#include "game/view/units/UnitKinds.h"

#include "game/view/Requests.h"

namespace game {

UnitBrontosaurus::UnitBrontosaurus()
    : Unit({.iceShift = {0, -18},
            .soundsAtack = {SoundIDS::SOUND_BRONTOSAUR1, SoundIDS::SOUND_BRONTOSAUR2, SoundIDS::SOUND_BRONTOSAUR3},
            .soundsDie = {SoundIDS::SOUND_DIE_BRONTOSAURUS}}) {}

UnitGoblin::UnitGoblin()
    : Unit({.barShift = {30, 0},
            .soundsAtack = {SoundIDS::SOUND_GOBLIN_SOLDIER},
            .soundsDie = {SoundIDS::SOUND_DIE_SMALL_GOBLIN}}) {}

UnitKnight::UnitKnight()
    : Unit({.barShift = {5, 0},
            .iceShift = {-25, 0},
            .soundsAtack = {SoundIDS::SOUND_GOBLIN_KNIGHT_ATACK},
            .soundsDie = {SoundIDS::SOUND_DIE_SMALL_GOBLIN}}) {}

UnitOrc::UnitOrc()
    : Unit({.barShift = {25, 10},
            .iceShift = {0, 10},
            .soundsAtack = {SoundIDS::SOUND_ORK_SOLDIER},
            .soundsDie = {SoundIDS::SOUND_DIE_BIG_ORK}}) {}

UnitOgr::UnitOgr()
    : Unit({.barShift = {35, 10},
            .iceShift = {0, 25},
            .soundsAtack = {SoundIDS::SOUND_ORK_KNIGHT1, SoundIDS::SOUND_ORK_KNIGHT2},
            .soundsDie = {SoundIDS::SOUND_DIE_BIG_ORK}}) {}

UnitRam::UnitRam()
    : Unit({.barShift = {35, -8},
            .iceShift = {0, 25},
            .soundsAtack = {SoundIDS::SOUND_ORK_RAM},
            .soundsDie = {SoundIDS::SOUND_DIE_BIG_ORK}}) {}

// Names no sounds, so those traits keep their defaults.
UnitBomber::UnitBomber() : Unit({.barShift = {25, -12}, .iceShift = {0, 20}}) {}

UnitRhino::UnitRhino()
    : Unit({.barShift = {17, -30}, .iceShift = {5, 25}, .soundsDie = {SoundIDS::SOUND_DIE_BIG_ORK}}) {
    disableAtack = true;
}

UnitShaman::UnitShaman()
    : Unit({.barShift = {25, 0}, .iceShift = {-5, 5}, .soundsDie = {SoundIDS::SOUND_DIE_SMALL_GOBLIN}}) {}

void UnitShaman::onTick(double step) {
    constexpr Point STAFF_FROM_MIDDLE{30, -10};
    Unit::onTick(step);
    // Follows the size of the unit: at 100 by 80 the shot starts at (80, 30).
    setShellPoint(size() * 0.5 + STAFF_FROM_MIDDLE);
}

UnitCatapult::UnitCatapult()
    : Unit({.barShift = {50, -5}, .iceShift = {20, 20}, .soundsDie = {SoundIDS::SOUND_DIE_BIG_ORK}}) {}

void UnitCatapult::onTick(double step) {
    constexpr Point TOP_OF_ARM{50, 0};
    Unit::onTick(step);
    setShellPoint(TOP_OF_ARM);
}

UnitArcher::UnitArcher() : Unit({.barShift = {15, 0}, .soundsDie = {SoundIDS::SOUND_DIE_SMALL_GOBLIN}}) {}

void UnitArcher::create() {
    constexpr Point SHOULDER{25, 30};
    constexpr Point PIVOT_FROM_LEFT_MIDDLE{30, -5};
    Unit::create();
    _bow.hold(addClip("AssetBowArcher", SHOULDER), PIVOT_FROM_LEFT_MIDDLE);
}

void UnitArcher::onTick(double step) {
    constexpr Point ARROW_FROM_SHOULDER{0, 5};
    Unit::onTick(step);
    // A frozen archer's bow and shell point stay as they were. The bow is turned first, then the
    // shell point is taken from it.
    if (!content || isFrozen()) return;
    _bow.follow(*this);
    setShellPoint(_bow.position() + ARROW_FROM_SHOULDER);
}

void UnitArcher::atack(const std::optional<ShotParams>& params) {
    // The base may ask for an attack at any time; the arrow leaves only while the bow is
    // releasing.
    if (_bow.isReleasing()) fireOnce(params);
}

ExplodingUnit::ExplodingUnit(UnitTraits traits) : Unit(std::move(traits)) {
    state = Constants::STATE_WALK;
}

void ExplodingUnit::atack(const std::optional<ShotParams>& /*params*/) {
    state = Constants::STATE_ATACK;
    // blastPoint() reads the target without a check, so an attack needs one. The request goes out
    // before the hit points drop to 0, while the unit still has its place and target.
    requestExplosion(sheelId, {.p = blastPoint(), .damage = damage, .group = shellGroup, .forceTarget = target});
    // Its mediator removes it after this tick, with the usual remains and reward.
    setHp(0);
}

UnitBarrel::UnitBarrel() : ExplodingUnit({.barShift = {19, 12}, .soundsDie = {SoundIDS::SOUND_DIE_SMALL_GOBLIN}}) {}

void UnitBarrel::create() {
    // It walks closer than a fighter does before it lights the fuse.
    constexpr double POINT_BLANK = 0.6;
    ExplodingUnit::create();
    // Only a range of 1 or less is replaced: 1 becomes 0.6, while 3 stays 3.
    if (atackRange <= 1) atackRange = POINT_BLANK;
}

Point UnitBarrel::blastPoint() const {
    // The blast sits at the edge that faces the target. At x 100 and width 40 that is 120 for a
    // target on the right, and 80 for one on the left or straight above.
    return {target->x > x ? x + width() / 2 : x - width() / 2, y - height() / 4};
}

UnitBat::UnitBat() : ExplodingUnit({.barShift = {10, 25}}) {}

Point UnitBat::blastPoint() const {
    // The two sides differ: to the right the blast is at the target's own x, to the left it is a
    // third of the bat's width from its middle position x.
    return {target->x > x ? target->x : x - width() / 3, y};
}

} // namespace game
