/*
 * Runs the main menu: it restores the saved sound settings, starts the menu music, and swaps the
 * menu buttons for the save slots and back. A button press sets the state in showSlots(), and
 * onTick() turns that state into slots by a countdown, so no slot appears before the next tick.
 * `_slotsNum` tells which slot comes next and, through isNextSlotDue(), when it is due.
 */
#include "game/view/forms/FormMenu.h"

#include "engine/tween/Tweener.h"
#include "game/Preloader.h"
#include "game/controller/managers/SaveDataManager.h"
#include "game/model/FormsProxy.h"
#include "game/model/data/Global.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/components/SaveSlot.h"
#include "game/view/forms/FormCredits.h"
#include "game/view/media/Music.h"
#include "game/view/media/SoundFX.h"

#include <array>
#include <string>

namespace game {
namespace {

constexpr std::array<double, 3> SAVE_SLOTS_Y{150, 375, 600};

void fadeMenuButton(DisplayObject& button, bool in) {
    constexpr double FADE_TIME = 0.4;
    Tweener::addTween(button, {{Prop::alpha, in ? 1.0 : 0.0}}, {.time = FADE_TIME});
}

} // namespace

FormMenu::FormMenu() {
    NAME = "AssetFormMenu";
}

void FormMenu::create() {
    Form::create();
    Global::applicationState() = AppState::APP_STATE_MAIN_MENU;
    child("Button_Back")->alpha = 0;
    setUpEdition();
    restoreMediaState();
}

// The edition also decides the content of `_arrButtons`. showSlots() dereferences each of these
// elements unchecked, so the layout must contain them.
void FormMenu::setUpEdition() {
    addWebLink("BtnWalk2", Preloader::viewWalk);
    if (Preloader::parthner() == Preloader::TOVRIK) {
        for (const char* button : {"Button_Z", "Button_topScore", "Button_Pellimor"})
            hide(button);
        _arrButtons = {"Button_Play", "BtnWalk2", "Button_AppStore", "Button_GooglePlay"};
    } else {
        addLink("Button_Z", Preloader::gotoLogo);
        addLink("Button_topScore", Preloader::viewTopScopre);
        _arrButtons = {"Button_topScore", "Button_Z", "Button_AppStore", "Button_Pellimor", "Button_GooglePlay"};
    }
}

// An absent value compares as unequal to 0.0, so it counts as on and leaves the volume alone,
// while a saved 0 counts as off.
void FormMenu::restoreMediaState() {
    const MediaRecord media = SaveDataManager::getInstance().getSavedMediaData();
    Global::soundOn() = media.sound != 0.0;
    Global::musicOn() = media.music != 0.0;
    if (media.sound) SoundFX::setVolume(*media.sound);
    if (media.music) Music::setVolume(*media.music);
    Music::play(SoundIDS::MUSIC_MENU);
}

void FormMenu::onButton(std::string_view button) {
    if (button == "Button_Play") showSlots(true);
    if (button == "Button_Back") showSlots(false);
    if (button == "Button_credits") postNotification(CREATE_FORM, viewClass<FormCredits>());
}

void FormMenu::showSlots(bool show) {
    for (const std::string_view element : _arrButtons) {
        const auto button = child(element);
        fadeMenuButton(*button, !show);
        button->touchable = !show;
    }
    fadeMenuButton(*child("Button_Back"), show);
    _isShowingSlots = show;
    if (show) return;
    // Counting from zero again lets the next Play bring the slots in afresh.
    _slotsNum = 0;
    postNotification(REMOVE_SAVE_SLOTS, false);
}

void FormMenu::onTick(double step) {
    // A pick ends the arrivals: a slot that came after it would be left standing over the map.
    if (_isShowingSlots && !proxy<FormsProxy>().isChangingScreen) {
        while (isNextSlotDue())
            createSlot();
        _timeLeftToSlot -= step;
    }
    if (_timeLeftToSlot <= 0) _timeLeftToSlot = TIME_TO_SLOTS;
}

bool FormMenu::isNextSlotDue() const {
    switch (_slotsNum) {
    case 0: return _timeLeftToSlot == TIME_TO_SLOTS;
    case 1: return _timeLeftToSlot < TIME_TO_SLOTS / 1.5;
    case 2: return _timeLeftToSlot < TIME_TO_SLOTS / 3;
    default: return false;
    }
}

void FormMenu::createSlot() {
    // Read before the count goes up: the first slot stands at 150 and is called "Slot1". A fourth
    // call would make at() throw.
    const Point center{Global::appResolution.x / 2, SAVE_SLOTS_Y.at(static_cast<std::size_t>(_slotsNum))};
    ++_slotsNum;
    postNotification(
        CREATE_UI_COMPONENT,
        ComponentRequest{.cl = viewClass<SaveSlot>(), .id = "Slot" + std::to_string(_slotsNum), .p = center});
}

} // namespace game
