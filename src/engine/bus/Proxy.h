#pragma once

#include "engine/core/Trackable.h"

#include <string_view>

namespace engine {

/// A holder of state on the bus. Each concrete proxy declares `static constexpr std::string_view NAME`, under which
/// it is added and found.
class Proxy : public Trackable {
public:
    /// Runs once the proxy can be found.
    virtual void onRegister() {}
};

} // namespace engine
