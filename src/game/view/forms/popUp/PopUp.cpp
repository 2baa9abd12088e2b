/*
 * Shows a question and passes presses of its two buttons on to clickOk() and clickNo().
 */
#include "game/view/forms/popUp/PopUp.h"

#include "engine/display/Button.h"
#include "engine/text/TextField.h"

#include <utility>

namespace game {

void PopUp::create() {
    Form::create();
    setCenter = true;
    if (const auto ok = findChild<Button>("button_ok")) ok->label().setText("Ok");
    if (const auto no = findChild<Button>("button_no")) no->label().setText("No");
}

// Call this after create(), which does not fill the field from `_msg`; without a field the text is
// only stored.
void PopUp::setMsg(std::string msg) {
    _msg = std::move(msg);
    if (const auto tf = findChild<TextField>("tf")) tf->setText(_msg);
}

void PopUp::onTriggered(const Button& button) {
    if (button.name == "button_ok") clickOk();
    if (button.name == "button_no") clickNo();
}

} // namespace game
