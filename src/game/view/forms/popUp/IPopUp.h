#pragma once

#include "game/view/forms/Form.h"

#include <functional>
#include <string>

namespace game {

/// A question that is shown over the current form, without the gate.
class IPopUp : public Form {
public:
    virtual const std::string& msg() const = 0;
    virtual void setMsg(std::string msg) = 0;

    std::function<void()> funcYES;
    std::function<void()> funcNo;
};

} // namespace game
