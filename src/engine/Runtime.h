#pragma once

#include "engine/core/Trackable.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {
class Host;
}

namespace engine {

class SoundMixer;

/// Owns one run of the program: every singleton lives here and dies with it, last made first. A test can therefore
/// build a whole game, drop it and build another. The newest living Runtime is the current one.
class Runtime {
public:
    explicit Runtime(platform::Host& host);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current() { return *_current; }

    platform::Host& host() const { return _host; }
    SoundMixer& sounds() const { return *_sounds; }

    /// This run's one T, made on first use.
    template <class T>
    T& instance() {
        static const std::size_t slot = newSlot();
        if (slot >= _slots.size() || !_slots[slot]) adopt(slot, std::unique_ptr<Trackable>(new T));
        return static_cast<T&>(*_slots[slot]);
    }

private:
    static std::size_t newSlot();
    void adopt(std::size_t slot, std::unique_ptr<Trackable> singleton);

    static inline Runtime* _current = nullptr;

    platform::Host& _host;
    Runtime* _previous;
    /// No singleton, so that it outlives all of them: they may hold sounds.
    std::unique_ptr<SoundMixer> _sounds;
    std::vector<Trackable*> _slots;
    std::vector<std::unique_ptr<Trackable>> _singletons;
};

/// Base of a class with one instance per run. To hide the constructor, befriend Runtime.
/// `Base` is Trackable or a class derived from it, such as EventDispatcher.
template <class T, class Base = Trackable>
class Singleton : public Base {
public:
    static T& getInstance() { return Runtime::current().instance<T>(); }
};

inline platform::Host& host() {
    return Runtime::current().host();
}

inline SoundMixer& sounds() {
    return Runtime::current().sounds();
}

/// The host's next random number, in [0, 1).
double random();

} // namespace engine
