#pragma once

#include "game/view/mediators/ViewElementsMediator.h"

namespace game {

struct AddUnit;

/// Sets up every new unit, and on the tick releases the waves, files the units into tiles and has them search and move.
class UnitsMediator : public CollectionMediator<UnitsMediator> {
public:
    static constexpr std::string_view NAME = "UnitsMediator";

    void interests(Interests& on) override;

    /// Whether as many enemies stand as the configuration names. The waves pay it no heed.
    static bool isUnitsLimit();

private:
    void tickTimer(double step) override;
    static void addUnit(const AddUnit& body);
    void startWaves();
    void stopWaves() { _hasWaves = false; }

    bool _hasWaves = false;
};

} // namespace game
