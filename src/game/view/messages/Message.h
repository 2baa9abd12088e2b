#pragma once

#include "engine/text/TextField.h"
#include "game/view/messages/IMessage.h"

namespace game {

/// A line of text that stays for three seconds of play.
class Message : public IMessage {
public:
    void create() override;
    void onTick(double step) override;

private:
    double _timeStay = 3;
};

/// The countdown to the next wave. It shows seconds and ninths of a second, and stays a moment after it has run out.
class MessageTimer : public IMessage {
public:
    void create() override;
    void onTick(double step) override;

protected:
    void onDestroy() override;

private:
    /// The digit after the seconds; negative once the count is over.
    int ninths() const;
    std::string text() const;

    std::shared_ptr<TextField> _tf;
    double _timeStay = 1.5;
};

} // namespace game
