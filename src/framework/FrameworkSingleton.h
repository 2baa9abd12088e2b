#pragma once

#include "engine/Runtime.h"
#include "engine/core/EventDispatcher.h"

namespace framework {

/// Base of the framework's objects of which a run has one. Each is made on first use and posts its own events.
template <class T>
class FrameworkSingleton : public engine::Singleton<T, engine::EventDispatcher> {
public:
    static T& instance() { return FrameworkSingleton::getInstance(); }
};

} // namespace framework
