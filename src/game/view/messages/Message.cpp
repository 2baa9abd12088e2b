/*
 * Builds the field messages and times their stay. On expiry they only raise timeLeft and do not
 * remove themselves. The countdown runs in two phases: first value falls, then _timeStay does.
 */
#include "game/view/messages/Message.h"

#include "game/model/data/Global.h"
#include "game/view/FieldText.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr std::uint32_t MESSAGE_GREEN = 0x00CC33;
constexpr FieldTextStyle MESSAGE_STYLE{
    .width = 350, .height = 100, .fontSize = 35, .color = MESSAGE_GREEN, .shadowDistance = 0.5};
constexpr FieldTextStyle COUNTDOWN_STYLE{
    .width = 150, .height = 100, .fontSize = 18, .color = MESSAGE_GREEN, .shadowDistance = 0.5};

} // namespace

void Message::create() {
    IMessage::create();
    container->addChild(makeFieldText(MESSAGE_STYLE, strMessage));
}

void Message::onTick(double step) {
    _timeStay -= step;
    if (_timeStay <= 0) timeLeft = true;
}

void MessageTimer::create() {
    IMessage::create();
    _tf = makeFieldText(COUNTDOWN_STYLE, text());
    container->addChild(_tf);
    Global::isTimerExists() = true;
}

void MessageTimer::onTick(double step) {
    // A value slightly below zero still rounds to 0, so the stay begins a little after zero: at
    // -0.1, -0.9 rounds to -1.
    if (ninths() >= 0) {
        value -= step;
        if (_tf) _tf->setText(text());
        return;
    }
    _timeStay -= step;
    if (_timeStay <= 0) timeLeft = true;
}

int MessageTimer::ninths() const {
    // A value of 2.5 gives 0.5 * 9 = 4.5, shown as 5. The remainder keeps the sign of value.
    return toInt(engine::roundHalfUp(std::fmod(value, 1) * 9));
}

std::string MessageTimer::text() const {
    return "Next wave \n" + std::to_string(std::max(0, toInt(value))) + " : " + std::to_string(std::max(0, ninths()));
}

void MessageTimer::onDestroy() {
    _tf.reset();
    Global::isTimerExists() = false;
}

} // namespace game
