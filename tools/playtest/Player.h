#pragma once

#include "playtest/Driver.h"

namespace playtest {

/// A place on the field. Towers stand in rows 1 (top) to 6 and columns 3 to 9.
struct Cell {
    int row = 0;
    int col = 0;

    bool operator==(const Cell&) const = default;
};

/// Whether one screen is fading into the next.
bool isGateUp();

/// A driver that knows its way about the game: whole moves of a player, still made with the pointer alone.
/// A move that waits for a screen throws when it does not come.
class Player : public Driver {
public:
    using Driver::Driver;

    /// Waits until that form is on screen and takes presses.
    void awaitForm(std::string_view form);
    /// Waits until that pop-up or slot is open and has come to rest.
    void awaitComponent(std::string_view component, double seconds = 10);

    /// From launch or the main menu to the map. Slots count from 1.
    void pickSlot(int slot = 1);
    /// From the map into a level, closing its help page if it has one.
    void startLevel(int level);
    /// Presses a pop-up's button and waits for the pop-up to go.
    void answer(std::string_view component, std::string_view button);

    /// Drags a tower ("TowerRifles") from the panel onto the field.
    void dropTower(std::string_view tower, Cell cell) { drag(slotOf(tower), centerOf(cell)); }
    /// Carries a standing tower to another cell.
    void moveTower(Cell from, Cell to);
    /// Drags a spell ("MagicFire") from the panel to a point of the stage.
    void cast(std::string_view spell, Point target) { drag(centerOf(spell), target); }

    using Driver::centerOf;
    static Point centerOf(Cell cell);
    /// Where to take that tower from the panel.
    static Point slotOf(std::string_view tower);
    /// From field coordinates, in which towers and units stand, to the stage.
    static Point onStage(Point field);
    /// Where to touch a save slot.
    static Point centerOfSaveSlot(int slot);
};

} // namespace playtest
