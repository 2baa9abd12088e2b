/*
 * Takes its text and its action from the params variant. Each button closes it, and without
 * ConfirmParams it keeps the layout's own text and runs nothing.
 */
#include "game/view/components/ComponentPopUp.h"

namespace game {

ComponentPopUp::ComponentPopUp() {
    NAME = "AssetComponentPopUp";
    isMustBeSingle = true;
    useBlackScreen = true;
    blockGame = true;
}

void ComponentPopUp::create() {
    UIComponent::create();
    const auto* question = std::get_if<ConfirmParams>(&params);
    if (question && !question->text.empty()) write("tf", question->text);
}

void ComponentPopUp::onButton(std::string_view button) {
    const auto* question = std::get_if<ConfirmParams>(&params);
    if (button == "Button_Yes" && question && question->func) question->func();
    closeComponent();
}

} // namespace game
