/*
 * Turns the base tower's state into stars, scores the won level and moves the player on. create()
 * settles _starsWon and _isScoreCorrect, onTick() lights the stars, and the buttons then use both
 * values. A new best goes to the score manager at once, but reaches the save only through the
 * next-level or menu button.
 */
#include "game/view/components/ComponentPopUpResult.h"

#include "engine/display/MovieClip.h"
#include "engine/text/TextField.h"
#include "game/Preloader.h"
#include "game/controller/managers/SaveDataManager.h"
#include "game/controller/managers/ScoreManager.h"
#include "game/model/GameProxy.h"
#include "game/model/ScoreProxy.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/forms/FormVictory.h"
#include "game/view/media/Music.h"

#include <string>

namespace game {
namespace {

constexpr double SECONDS_BETWEEN_STARS = 0.5;
constexpr int LIT_STAR_FRAME = 1;

// Bad gives 1 star and middle 2; all other states, NONE included, give the maximum.
int starsFor(BaseTowerState state) {
    switch (state) {
    case BaseTowerState::BASE_TOWER_STATE_BAD: return 1;
    case BaseTowerState::BASE_TOWER_STATE_MIDDLE: return 2;
    default: return Constants::MAX_STARS;
    }
}

} // namespace

ComponentPopUpResult::ComponentPopUpResult() {
    NAME = "AssetComponentPopUpResult";
    arrSoundsCreated = {SoundIDS::SOUND_VICTORY};
}

void ComponentPopUpResult::create() {
    LevelPopUp::create();
    _starsWon = starsFor(baseTowerState);
    if (const auto* result = std::get_if<LevelResult>(&params)) showScore(*result);
    addStoreLinks();
    Music::play(SoundIDS::MUSIC_MENU);
    Preloader::showMidRoll();
}

void ComponentPopUpResult::sendBlockCommand(bool /*stopTimer*/) {
    // The tick goes on, to light the stars.
    LevelPopUp::sendBlockCommand(/*stopTimer=*/false);
}

void ComponentPopUpResult::showScore(const LevelResult& result) {
    auto& scores = ScoreManager::getInstance();
    const LevelScore score = ScoreManager::getLevelScore(result);
    const std::string level = proxy<GameProxy>().currentLevelId;
    const int best = scores.getScoreLvl(level);
    // A best of 0 gives way to whatever this play scored. Otherwise the total must be strictly
    // higher: against a best of 500, 500 changes nothing and 501 is recorded.
    _isScoreCorrect = best == 0 || score.total() > best;
    if (_isScoreCorrect) {
        scores.addScoreLvl(level, score.total());
        // Brought up to date before tfTotalScore below and saveScore() read the total.
        scores.updateTotalScore();
    }

    write("tfMoneyKilled", std::to_string(result.currLvlMoney) + " $");
    write("tfTime", std::to_string(score.time));
    write("tfScoreSavedTowers", std::to_string(score.towers));
    write("tfLifeScore", std::to_string(score.life));
    write("tfCurrScore", std::to_string(score.total()));
    write("tfTotalScore", std::to_string(scores.getTotalScore()));
}

void ComponentPopUpResult::onTick(double step) {
    _delay -= step;
    // _delay starts at 0, so the first tick lights star_1 and the next star waits half a second.
    // The delay is set anew, not added to, so one long tick still lights a single star.
    if (_delay > 0 || _starsLit >= _starsWon) return;
    ++_starsLit;
    child<MovieClip>("star_" + std::to_string(_starsLit))->setCurrentFrame(LIT_STAR_FRAME);
    _delay = SECONDS_BETWEEN_STARS;
}

void ComponentPopUpResult::onButton(std::string_view button) {
    if (button == "Button_nextLevel") {
        saveScore();
        goToNextLevel();
        Preloader::submitScore(ScoreManager::getInstance().getTotalScore());
    } else if (button == "Button_MainMenu") {
        saveScore();
        proxy<GameProxy>().nextLevel(_starsWon);
        returnToMap(/*quickExit=*/false);
    } else if (button == "Button_Restart") {
        restartLevel();
    } else {
        // Unknown buttons return here, past the close below.
        return;
    }
    closeComponent();
}

// Writes if this play set a best, or if the bests in memory differ from the saved ones. A missing
// save compares as an empty record.
void ComponentPopUpResult::saveScore() const {
    auto& saves = SaveDataManager::getInstance();
    const LevelScores& bests = proxy<ScoreProxy>().dicScoreLvl;
    // An earlier win that was left by the restart button may have set a best that is not saved yet.
    const bool isSaved = bests.empty() || bests == saves.getGameSavedData().value_or(SaveRecord{}).dicLvlsScore;
    if (_isScoreCorrect || !isSaved)
        saves.saveGameData({.score = ScoreManager::getInstance().getTotalScore(), .dicLvlsScore = bests});
}

void ComponentPopUpResult::goToNextLevel() const {
    auto& gameProxy = proxy<GameProxy>();
    // Normally the stars travel with NEXT_LEVEL. Once the last level is completed, the win is
    // recorded here and the victory form opens instead.
    if (!gameProxy.isMaxLevelCompleted()) return postNotification(NEXT_LEVEL, {.stLen = _starsWon});
    gameProxy.nextLevel(_starsWon);
    postNotification(CREATE_FORM, viewClass<FormVictory>());
}

} // namespace game
