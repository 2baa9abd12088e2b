#pragma once

#include "monkey/Dice.h"
#include "monkey/Session.h"

#include <vector>

namespace monkey {

/// A player without sense or manners. It aims at things that answer a touch, or it would never leave the menu, but it
/// does so at the worst moments: in the middle of a fade, with a second finger, as the window loses focus.
class Monkey {
public:
    Monkey(Session& session, Dice& dice);

    /// One gesture, or one spell of doing nothing.
    void act();

private:
    struct Habit {
        void (Monkey::*act)();
        double weight;
    };

    void drawTemper(std::vector<Habit>& habits);

    void build();
    void moveTower();
    void changeMind();
    void castSpell();
    void pressControl();
    void pressTwice();
    void pressTwoAtOnce();
    void tapAnywhere();
    void dragAnywhere();
    void lookAway();
    void pause();
    void watch();
    void playWell();

    void tap(Point at, int finger = 0);
    void drag(Point from, Point to);
    /// Now and then gets in the way of a finger that is down.
    void meddle();
    void liftStrayFingers();

    Point anywhere();
    Point somewhereOnField();
    Point someTower();
    Point someControl();
    Point near(Point point, double spread);

    Session& _session;
    Dice& _dice;
    std::vector<Habit> _battleHabits;
    std::vector<Habit> _screenHabits;
    double _meddlesomeness;
};

} // namespace monkey
