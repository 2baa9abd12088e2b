/*
 * Keeps the shared state of the game in one GlobalState, which the static functions of Global
 * reach through getInstance(). Most of them hand out references, so a caller's assignment changes
 * the state itself. The display tree is built by the first call of gameContainer(), and only from
 * then on can touches update the mouse position.
 */
#include "game/model/data/Global.h"

#include "engine/display/Sprite.h"
#include "engine/display/Touch.h"

namespace game {
namespace {

constexpr double STAGE_MARGIN = 100;
constexpr double SHOOT_AREA_LEFT = 50;
constexpr double SHOOT_AREA_RIGHT = Global::getEndX() + 15;

struct GlobalState : Singleton<GlobalState> {
    void makeContainers() {
        gameContainer = std::make_shared<Sprite>();
        // Stops at the first number without a layer, which is 7. Going upwards adds the back
        // layers first.
        for (int id = 1; GameIDs::getCorrectContainerId(id) != Layer::NONE; ++id) {
            const Layer layer = GameIDs::getCorrectContainerId(id);
            // The map shares ownership with the tree, so a layer can be found without searching
            // the children.
            layers[layer] = gameContainer->addNew<Sprite>();
            layers[layer]->name = GameIDs::getContainerName(layer);
        }
        gameContainer->addEventListener(engine::TOUCH, this, &GlobalState::onTouch);
    }

    void onTouch(const engine::TouchEvent& event) {
        const auto* touch = event.singleTouch();
        // Other phases leave the last position standing. The location is measured in the
        // container's own coordinates.
        if (touch && touch->phase == engine::TouchPhase::moved) mouse = touch->getLocation(*gameContainer);
    }

    std::shared_ptr<Sprite> gameContainer;
    Global::Layers layers;
    Point mouse{UNSET, UNSET};
    AppState applicationState = AppState::NONE;
    bool soundOn = true;
    bool musicOn = true;
    bool isTimerExists = false;
    double distFromStart = UNSET;
    std::shared_ptr<framework::MorvaneGameFrameworkAbstractAtlasDepositary> depositary;
    std::shared_ptr<framework::MorvaneGameFrameworkAbstractMediaDepositary> mediaDepositary;
};

} // namespace

const std::shared_ptr<Sprite>& Global::gameContainer() {
    auto& state = GlobalState::getInstance();
    if (!state.gameContainer) state.makeContainers();
    return state.gameContainer;
}

const Global::Layers& Global::dicContainers() {
    return GlobalState::getInstance().layers;
}

AppState& Global::applicationState() {
    return GlobalState::getInstance().applicationState;
}

bool& Global::soundOn() {
    return GlobalState::getInstance().soundOn;
}

bool& Global::musicOn() {
    return GlobalState::getInstance().musicOn;
}

bool& Global::isTimerExists() {
    return GlobalState::getInstance().isTimerExists;
}

double& Global::distFromStart() {
    return GlobalState::getInstance().distFromStart;
}

double Global::mouseX() {
    return GlobalState::getInstance().mouse.x;
}

double Global::mouseY() {
    return GlobalState::getInstance().mouse.y;
}

std::shared_ptr<framework::MorvaneGameFrameworkAbstractAtlasDepositary>& Global::depositary() {
    return GlobalState::getInstance().depositary;
}

std::shared_ptr<framework::MorvaneGameFrameworkAbstractMediaDepositary>& Global::media_depositary() {
    return GlobalState::getInstance().mediaDepositary;
}

bool Global::isOutOfStage(const DisplayObject& object) {
    // The width counts sideways only. An object 40 wide has a reach of 140, so it is out below x
    // -140 or above 1164, and below y -100 or above 668.
    const double reach = object.width() + STAGE_MARGIN;
    // The bottom margin lies inside the screen: below it is the panel.
    return object.x < -reach || object.x > getEndX() + reach || object.y < -STAGE_MARGIN ||
           object.y > appResolution.y - STAGE_MARGIN;
}

bool Global::isOutOfShootArea(const DisplayObject& object) {
    // Both limits still count as inside: x from 50 to 1039.
    return object.x < SHOOT_AREA_LEFT || object.x > SHOOT_AREA_RIGHT;
}

} // namespace game
