#pragma once

#include <string_view>

namespace game {

/// A medal that is reported the first time it is earned in a run, and never again.
class Medal {
public:
    explicit constexpr Medal(std::string_view name) : _name(name) {}

    void award();

private:
    std::string_view _name;
    bool _awarded = false;
};

} // namespace game
