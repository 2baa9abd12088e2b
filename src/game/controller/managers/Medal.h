#pragma once

#include "game/Preloader.h"

#include <string_view>
#include <utility>

namespace game {

/// A medal that is reported the first time it is earned in a run, and never again.
class Medal {
public:
    explicit Medal(std::string_view name) : _name(name) {}

    void award() {
        if (!std::exchange(_isAwarded, true)) Preloader::unlockMedal(_name);
    }

private:
    std::string_view _name;
    bool _isAwarded = false;
};

} // namespace game
