/*
 * Shows the credits, links the logo button to Preloader::gotoLogo, and on Button_Close asks for
 * FormMenu with CREATE_FORM instead of destroying itself.
 */
#include "game/view/forms/FormCredits.h"

#include "game/Preloader.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/forms/FormMenu.h"

namespace game {

FormCredits::FormCredits() {
    NAME = "AssetFormCredits";
}

void FormCredits::create() {
    Form::create();
    addLink("Button_Logo", Preloader::gotoLogo);
}

void FormCredits::onButton(std::string_view button) {
    if (button == "Button_Close") postNotification(CREATE_FORM, viewClass<FormMenu>());
}

} // namespace game
