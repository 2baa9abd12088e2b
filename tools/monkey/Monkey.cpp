/*
 * Turns dice rolls into touches, waits and changes of focus on a Session. Each act() draws one
 * habit by weight, from the battle list or the screen list; the habit picks its points through the
 * helpers under "Places" and hands them to tap() or drag(), which call meddle() while the finger
 * is down. Weights and meddlesomeness are drawn once, in the constructor, and then hold for the
 * whole session. Choices all come from the one Dice, so adding or reordering a draw changes what a
 * seed plays.
 */
#include "monkey/Monkey.h"

#include "campaign/Tactics.h"
#include "engine/Engine.h"
#include "engine/display/Button.h"
#include "game/model/PanelProxies.h"
#include "game/model/UnitsProxy.h"
#include "game/view/components/BattleMarker.h"
#include "game/view/components/SaveSlot.h"
#include "game/view/components/TowerSlot.h"
#include "game/view/towers/ITower.h"
#include "game/view/units/IUnit.h"
#include "playtest/Player.h"

#include <string_view>

namespace monkey {
namespace {

using engine::DisplayObject;
using playtest::Player;

constexpr int SECOND_FINGER = 1;
constexpr const char* SPELLS[] = {game::GameIDs::MAGIC_FREEZE, game::GameIDs::MAGIC_FIRE, game::GameIDs::MAGIC_REPAIR};
/// A drag may end this far outside the window.
constexpr double OVERSHOOT = 40;

// The factor 1 stands twice, so with even draws half the habits keep their weight.
constexpr double TEMPERS[] = {0.1, 1, 1, 4};
constexpr double RESTLESS_SHARE = 0.1;
// The chance that a call of meddle() does something, and also that a drag is abandoned; at 0
// neither happens.
constexpr double MEDDLESOMENESS[] = {0, 0.01, 0.03, 0.15};

/// Buttons that lead towards a battle, and are pressed more often than the rest.
constexpr std::string_view ONWARD_BUTTONS[] = {"Button_Play",    "Button_Close", "Button_nextLevel",
                                               "Button_Restart", "Button_Game",  "Button_No"};
constexpr double ONWARD_APPEAL = 4;

struct Target {
    Point at;
    double weight;
};

Point middleOf(const DisplayObject& object) {
    return object.getBounds(nullptr).center();
}

// Gives the start and end of the drag that carries out a tactic's move. std::visit needs an
// overload for each kind of move, so a new kind must be added here too.
struct DragOf {
    using Ends = std::pair<Point, Point>;

    Ends operator()(const campaign::Build& build) const {
        return {Player::slotOf(build.tower), Player::centerOf(build.cell)};
    }
    Ends operator()(const campaign::Shift& shift) const {
        return {Player::centerOf(shift.from), Player::centerOf(shift.to)};
    }
    Ends operator()(const campaign::Cast& cast) const {
        return {Player::centerOf(cast.spell), Player::centerOf(cast.cell)};
    }
};

/// 0 for what is no control.
double appealOf(const DisplayObject& object) {
    // With weights of 4 and 0.3, an available level is drawn about 13 times as often as a finished
    // one; the others stay possible at 0.02.
    if (const auto* marker = dynamic_cast<const game::BattleMarker*>(&object)) {
        if (marker->state() == game::Constants::LEVEL_STATE_AVAILABLE) return ONWARD_APPEAL;
        return marker->state() == game::Constants::LEVEL_STATE_FINISHED ? 0.3 : 0.02;
    }
    if (dynamic_cast<const game::SaveSlot*>(&object)) return 3 * ONWARD_APPEAL;
    if (!dynamic_cast<const engine::Button*>(&object)) return 0;
    const bool leadsOn =
        std::find(std::begin(ONWARD_BUTTONS), std::end(ONWARD_BUTTONS), object.name) != std::end(ONWARD_BUTTONS);
    return leadsOn ? ONWARD_APPEAL : 1;
}

} // namespace

Monkey::Monkey(Session& session, Dice& dice)
    : _session(session),
      _dice(dice),
      _battleHabits{{&Monkey::build, 30},         {&Monkey::moveTower, 15},   {&Monkey::changeMind, 8},
                    {&Monkey::castSpell, 6},      {&Monkey::tapAnywhere, 4},  {&Monkey::dragAnywhere, 3},
                    {&Monkey::pressControl, 0.5}, {&Monkey::pressTwice, 0.2}, {&Monkey::pressTwoAtOnce, 0.2},
                    {&Monkey::lookAway, 0.7},     {&Monkey::pause, 25},       {&Monkey::watch, 0.2},
                    {&Monkey::playWell, 0.5}},
      _screenHabits{{&Monkey::pressControl, 20}, {&Monkey::pressTwice, 5},   {&Monkey::pressTwoAtOnce, 3},
                    {&Monkey::tapAnywhere, 2},   {&Monkey::dragAnywhere, 1}, {&Monkey::build, 1},
                    {&Monkey::moveTower, 1},     {&Monkey::castSpell, 0.5},  {&Monkey::lookAway, 1},
                    {&Monkey::pause, 5}},
      _meddlesomeness(dice.oneOf(MEDDLESOMENESS)) {
    // A restless one hardly fights, but goes through the screens and their fades hundreds of times.
    if (dice.chance(RESTLESS_SHARE)) _battleHabits.push_back({&Monkey::pressTwoAtOnce, 100});
    // Comes after the restless habit is added, so that its 100 is scaled as well, to anything from
    // 10 to 400.
    drawTemper(_battleHabits);
    drawTemper(_screenHabits);
}

// Many one-sided players reach states that one average player never would: full columns, untouched levels.
void Monkey::drawTemper(std::vector<Habit>& habits) {
    for (Habit& habit : habits)
        habit.weight *= _dice.oneOf(TEMPERS);
}

void Monkey::act() {
    // Until the model exists there are no towers or controls to ask for, so only the two habits
    // that do without them may run.
    if (!hasModel()) return _dice.chance(0.1) ? lookAway() : tapAnywhere();
    (this->*_dice.weighted(isBattleOn() ? _battleHabits : _screenHabits).act)();
    // In the other 30% of cases a finger left down carries over into the next act.
    if (_dice.chance(0.7)) liftStrayFingers();
}

// Habits

void Monkey::build() {
    std::vector<Target> slots;
    // Locked and disabled slots keep a small weight, so that they are tried now and then too.
    for (const auto& slot : engine::proxy<game::TowersSlotsProxy>().arrTowerSlotsOnField)
        slots.push_back({Player::slotOf(slot->towerId()), slot->isLocked() || slot->disbaled() ? 0.05 : 1});
    if (slots.empty()) return pause();
    const Point slot = _dice.weighted(slots).at;
    drag(slot, somewhereOnField());
}

void Monkey::moveTower() {
    const Point tower = someTower();
    drag(tower, _dice.chance(0.3) ? near(tower, 100) : somewhereOnField());
}

// The second grab often catches the tower just dropped, because someTower() favours those still in
// motion.
void Monkey::changeMind() {
    _dice.chance(0.5) ? build() : moveTower();
    _session.frames(_dice.whole(0, 15));
    moveTower();
}

void Monkey::castSpell() {
    const DisplayObject* icon = Player::find(_dice.oneOf(SPELLS));
    if (!icon) return pause();
    const auto units = engine::proxy<game::UnitsProxy>().arrUnitsOnField().snapshot();
    // An empty field is ruled out before a unit is drawn from it.
    const bool aims = !units.empty() && _dice.chance(0.7);
    drag(middleOf(*icon), aims ? Player::onStage(_dice.oneOf(units)->position()) : somewhereOnField());
}

void Monkey::pressControl() {
    tap(someControl());
}

void Monkey::pressTwice() {
    const Point first = someControl();
    tap(first);
    // After up to 12 frames the second tap may land while the first is still taking effect.
    _session.frames(_dice.whole(0, 12));
    tap(_dice.chance(0.5) ? first : someControl());
}

void Monkey::pressTwoAtOnce() {
    // Both points are chosen before the first touch, since every event runs a frame that can
    // change the screen.
    const Point points[] = {someControl(), _dice.chance(0.7) ? someControl() : someTower()};
    _session.down(points[0], 0);
    _session.down(points[1], SECOND_FINGER);
    // Serves both as finger number and as index into `points`, which works because the fingers are
    // 0 and 1.
    const int first = _dice.whole(0, 1);
    _session.up(points[first], first);
    _session.frames(_dice.chance(0.5) ? 0 : _dice.whole(1, 45));
    _session.up(points[1 - first], 1 - first);
}

void Monkey::tapAnywhere() {
    tap(hasModel() && _dice.chance(0.3) ? someTower() : anywhere());
}

void Monkey::dragAnywhere() {
    // Drawn in a statement of its own, because C++ leaves the order of evaluating function
    // arguments open and a seed must always give the same drag.
    const Point from = anywhere();
    drag(from, anywhere());
}

void Monkey::lookAway() {
    _session.focus(false);
    _session.frames(_dice.chance(0.3) ? 0 : _dice.whole(1, 40));
    // Sometimes the fingers are lifted while the game is out of focus, so that it gets the release
    // in that state.
    if (_dice.chance(0.3)) liftStrayFingers();
    _session.focus(true);
}

void Monkey::pause() {
    _session.frames(_dice.chance(0.5) ? _dice.whole(1, 5) : _dice.whole(6, 40));
}

// Whether a level can end shows only when nobody stirs it.
void Monkey::watch() {
    liftStrayFingers();
    // Waits 150 to 6000 frames in steps of 15, and stops early once the battle is over or blocked.
    for (int left = _dice.whole(10, 400); left > 0 && isBattleOn(); --left)
        _session.frames(15);
}

// Chance alone never sees the late waves of a hard level, nor what lies behind the last.
void Monkey::playWell() {
    liftStrayFingers();
    const campaign::Tactic tactic = campaign::goodTactic();
    for (int left = _dice.whole(10, 600); left > 0 && isBattleOn(); --left) {
        // The battlefield is looked at afresh for each move; when the tactic has none, the turn is
        // only waited out.
        if (const auto move = tactic(campaign::Battlefield::look())) {
            const auto [from, to] = std::visit(DragOf{}, *move);
            drag(from, to);
            // The drag may have been abandoned or meddled with, and a finger still down would
            // spoil the next move.
            liftStrayFingers();
        }
        _session.frames(15);
    }
}

// Fingers

void Monkey::tap(Point at, int finger) {
    _session.down(at, finger);
    // Only the first finger is meddled with: meddle() itself taps with the second, and would
    // otherwise call itself again.
    if (finger == 0) meddle();
    _session.up(at, finger);
}

void Monkey::drag(Point from, Point to) {
    _session.down(from);
    // In one jerk or in small steps: a tower gives up its tile only when it is eased out.
    const int moves = _dice.whole(0, 10);
    // With 4 moves the finger stops at 1/4, 1/2, 3/4 and the end. With 0 the loop is skipped, and
    // the finger is lifted at `to` without having moved.
    for (int i = 1; i <= moves; ++i) {
        meddle();
        _session.move(from + (to - from) * (static_cast<double>(i) / moves));
    }
    meddle();
    // An abandoned drag is left hanging, until its finger comes down somewhere else or is lifted as a stray.
    if (_dice.chance(_meddlesomeness)) return pause();
    _session.up(to);
}

void Monkey::meddle() {
    if (!hasModel() || !_dice.chance(_meddlesomeness)) return;
    // Cases 3 to 5 send the second finger down, along or up without asking whether it is down
    // already, so the game also gets events out of sequence. The default case throws the first
    // finger off its path.
    switch (_dice.whole(0, 6)) {
    case 0: return lookAway();
    case 1: return _session.frames(_dice.whole(1, 150));
    case 2: return tap(_dice.chance(0.3) ? someControl() : someTower(), SECOND_FINGER);
    case 3: return _session.down(_dice.chance(0.5) ? anywhere() : someTower(), SECOND_FINGER);
    case 4: return _session.move(anywhere(), SECOND_FINGER);
    case 5: return _session.up(anywhere(), SECOND_FINGER);
    default: return _session.move(anywhere());
    }
}

void Monkey::liftStrayFingers() {
    // Loops over a copy, because up() erases the finger from the very set that fingersDown()
    // refers to.
    for (const int finger : std::set(_session.fingersDown()))
        _session.up(anywhere(), finger);
}

// Places

Point Monkey::anywhere() {
    const Point size = game::Global::appResolution;
    return {_dice.between(-OVERSHOOT, size.x + OVERSHOOT), _dice.between(-OVERSHOOT, size.y + OVERSHOOT)};
}

Point Monkey::somewhereOnField() {
    // Works out at 10% anywhere, 36% near a tower (0.9 × 0.4) and 54% near the centre of a cell.
    if (_dice.chance(0.1)) return anywhere();
    if (_dice.chance(0.4)) return near(someTower(), 50);
    constexpr double HALF_A_CELL = 43;
    const playtest::Cell cell{_dice.whole(campaign::TOP_ROW, campaign::GROUND_ROW),
                              _dice.whole(campaign::FIRST_COLUMN, campaign::LAST_COLUMN)};
    return near(Player::centerOf(cell), HALF_A_CELL);
}

// Above all one that is falling or flying: that is when a grab hurts.
Point Monkey::someTower() {
    constexpr double APPEAL_IN_FLIGHT = 10;
    // The faint first entry keeps the list from being empty: with no tower on screen it is the one
    // drawn, and beside a single resting tower it has a chance of about 1%.
    std::vector<Target> towers{{anywhere(), 0.01}};
    for (const auto* tower : towersOnScreen())
        towers.push_back({middleOf(*tower), tower->isMoving || !tower->isOnTile ? APPEAL_IN_FLIGHT : 1});
    return near(_dice.weighted(towers).at, 30);
}

Point Monkey::someControl() {
    std::vector<Target> controls{{anywhere(), 0.01}};
    const engine::Rect window{0, 0, game::Global::appResolution.x, game::Global::appResolution.y};
    playtest::forEachVisible([&](const DisplayObject& object) {
        const double appeal = appealOf(object);
        // Controls whose middle lies outside the window are left out, as a touch there would be
        // wasted.
        if (appeal > 0 && window.contains(middleOf(object))) controls.push_back({middleOf(object), appeal});
    });
    return near(_dice.weighted(controls).at, 5);
}

Point Monkey::near(Point point, double spread) {
    // Spreads over a square, not a circle. The braces fix the order of the two draws, x before y.
    return point + Point{_dice.between(-spread, spread), _dice.between(-spread, spread)};
}

} // namespace monkey
