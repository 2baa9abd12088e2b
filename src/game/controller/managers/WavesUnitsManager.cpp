/*
 * Counts the level's waves down tick by tick and posts a request for a unit whenever a line of the
 * current wave is due. init takes over the waves and the finish delay, and wavesWorking then
 * drives the rest: it waits out the wave's delay, releases units, and moves on when every line is
 * used up. Once no wave is left and no enemy stands, it runs the finish delay and posts the result
 * window. Wave times are in milliseconds, while the tick and the finish delay are in seconds.
 */
#include "game/controller/managers/WavesUnitsManager.h"

#include "game/Imports.h"
#include "game/controller/managers/ResourcesManager.h"
#include "game/controller/managers/ScoreManager.h"
#include "game/controller/managers/TowersManager.h"
#include "game/model/FormsProxy.h"
#include "game/model/GameProxy.h"
#include "game/model/Repositories.h"
#include "game/model/UnitsProxy.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/components/ComponentPopUpResult.h"
#include "game/view/forms/FormGame.h"

#include <algorithm>

namespace game {

namespace {

constexpr double MILLISECONDS_A_SECOND = 1000;

/// The fewest releases that the wave still lasts: as many as its longest line has left.
int getMinAmountOfUnits(const std::vector<WaveLine>& lines) {
    // Lines with 3, 0 and 5 left give 5. A wave without lines gives 0, so it is passed over.
    int amount = 0;
    for (const WaveLine& line : lines)
        amount = std::max(amount, line.amount);
    return amount;
}

void createNewUnit(const WaveLine& line) {
    // The caller has already counted this release, so a line without an id uses up its time and
    // amount without bringing anything out.
    if (line.id.empty()) return;
    postNotification(CREATE_UNIT, {.cl = Imports::find(Imports::UNITS, line.id),
                                   .id = line.id,
                                   .unitVo = UnitsRepository::getInstance().getUnitInfoById(line.id),
                                   .from = line.from});
}

} // namespace

WavesUnitsManager::WavesUnitsManager()
    : _gameProxy(proxy<GameProxy>()), _unitsProxy(proxy<UnitsProxy>()), _formsProxy(proxy<FormsProxy>()) {
    // The first use of the singleton already loads the waves, so GameProxy must hold the level's
    // data by then.
    init();
}

void WavesUnitsManager::init() {
    clearData();
    _arrWaves = _gameProxy.arrUnitsWaves();
    _delayFinish = _gameProxy.delayFinish;
    nextWave();
}

void WavesUnitsManager::clearData() {
    _arrWaves.clear();
    _waveInd = 0;
    _currWave.reset();
    _delayFinish = 0;
}

void WavesUnitsManager::nextWave() {
    _currWave.reset();
    // An empty _currWave is how wavesWorking knows that the waves are over.
    if (_waveInd >= _arrWaves.size()) return;
    // This is a copy: the delays and amounts counted down in it leave _arrWaves as it was loaded.
    _currWave = _arrWaves[_waveInd++];
    // releaseUnits uses one index for the lines and the countdowns, so the two must have the same
    // length.
    _countdowns.assign(_currWave->units.size(), std::nullopt);
}

void WavesUnitsManager::wavesWorking(double step) {
    if (!_currWave) {
        if (_unitsProxy.unitsEnemyLen() == 0) finishLevel(step);
        return;
    }

    isWavesFinished = false;
    const double milliseconds = step * MILLISECONDS_A_SECOND;
    // The tick that uses up the delay releases nothing. With a delay of 100 and ticks of 40 ms it
    // goes to 60, 20 and -20, and the fourth tick starts on the lines.
    if (_currWave->delay > 0) {
        _currWave->delay -= milliseconds;
        return;
    }

    if (getMinAmountOfUnits(_currWave->units) > 0)
        releaseUnits(milliseconds);
    else
        nextWave();
}

void WavesUnitsManager::releaseUnits(double milliseconds) {
    for (std::size_t i = 0; i < _countdowns.size(); ++i) {
        WaveLine& line = _currWave->units[i];
        // Each line waits out its own start, so the others go on releasing meanwhile.
        if (line.start > 0) {
            line.start -= milliseconds;
            continue;
        }

        // The tick that starts a countdown is not counted, so units come one tick more than `delay` apart.
        std::optional<double>& countdown = _countdowns[i];
        // A line's first unit, while amount still equals maxUnits, gets a countdown of 0 and
        // leaves in the same tick. With a delay of 100 and ticks of 40 ms, the next countdown
        // reads 100, 60, 20, -20, so that unit leaves on the fourth tick after it.
        if (countdown)
            *countdown -= milliseconds;
        else
            countdown = line.amount == line.maxUnits ? 0 : line.delay;

        // A line that is used up keeps counting while longer ones finish; the test on amount stops
        // it from releasing more.
        if (line.amount > 0 && *countdown <= 0) {
            --line.amount;
            countdown.reset();
            createNewUnit(line);
        }
    }
}

void WavesUnitsManager::finishLevel(double step) {
    // Set before the delay runs, so it already holds during the wait.
    isWavesFinished = true;
    if (_delayFinish > 0) {
        _delayFinish -= step;
        return;
    }

    // A dead shooter's shell still lands, so the base can fall after the last enemy has.
    auto& towers = TowersManager::getInstance();
    if (!towers.isBaseTowerExists()) return;
    // The player is already on the way to another screen.
    if (!dynamic_cast<const FormGame*>(_formsProxy.lastCreatedForm.get())) return;

    auto& resources = ResourcesManager::getInstance();
    const LevelResult result{.currLvlMoney = resources.getCurrentLevelMoney(),
                             .currUnitsAmount = getAmountUnitsOfWavesInCurrLvl(),
                             .timeScore = ScoreManager::getInstance().getScoreByTime(),
                             .unitsCost = resources.getUnitsCost(),
                             .tData = towers.getTowersStateOnFinishData(),
                             .baseTowerHpPerc = toInt(towers.getBaseTowerHpPercent())};
    postNotification(CREATE_UI_COMPONENT, ComponentRequest{.cl = viewClass<ComponentPopUpResult>(),
                                                           .state = towers.getBaseTowerState(),
                                                           .callComponent = "MagicMenu",
                                                           .params = result});
}

int WavesUnitsManager::getAmountUnitsOfWavesInCurrLvl() const {
    int amount = 0;
    for (const Wave& wave : _arrWaves) {
        // Counts maxUnits, which releasing does not lower, so the total is the same at any moment.
        // Lines of 5 and 3 in one wave and 4 in the next give 12.
        for (const WaveLine& line : wave.units)
            amount += line.maxUnits;
    }
    return amount;
}

} // namespace game
