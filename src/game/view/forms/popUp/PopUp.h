#pragma once

#include "game/view/forms/popUp/IPopUp.h"

#include <string>

namespace game {

/// A base for questions with an "Ok" and a "No". A subclass names a layout with the elements "tf", "button_ok" and
/// "button_no", and decides what the answers do.
class PopUp : public IPopUp {
public:
    void create() override;

    const std::string& msg() const override { return _msg; }
    void setMsg(std::string msg) override;

protected:
    void onTriggered(const Button& button) override;
    virtual void clickOk() {}
    virtual void clickNo() {}

private:
    std::string _msg;
};

} // namespace game
