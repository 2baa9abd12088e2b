#pragma once

#include "game/Engine.h"
#include "game/model/vo/LevelRecords.h"

#include <optional>
#include <vector>

namespace game {

class FormsProxy;
class GameProxy;
class UnitsProxy;

/// Releases the level's enemies wave after wave, and decides when the level is won. It never waits for kills: a wave
/// ends when its last unit is out.
class WavesUnitsManager : public engine::Singleton<WavesUnitsManager> {
public:
    WavesUnitsManager();

    /// Starts the current level's waves from the first.
    void init();
    void clearData();
    /// One tick of `step` seconds.
    void wavesWorking(double step);
    int getAmountUnitsOfWavesInCurrLvl() const;

    /// No wave is left and no enemy stands, which sends the bosses home.
    bool isWavesFinished = false;

private:
    void nextWave();
    void releaseUnits(double milliseconds);
    void finishLevel(double step);

    GameProxy& _gameProxy;
    UnitsProxy& _unitsProxy;
    FormsProxy& _formsProxy;
    std::vector<Wave> _arrWaves;
    std::size_t _waveInd = 0;
    std::optional<Wave> _currWave;
    /// For each line of the current wave, the milliseconds until its next unit, while it waits for one.
    std::vector<std::optional<double>> _countdowns;
    double _delayFinish = 0;
};

} // namespace game
