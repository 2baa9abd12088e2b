#pragma once

#include "engine/display/DisplayObject.h"

#include <vector>

namespace engine {

/// Something that the animation clock can move on.
class Animatable {
public:
    virtual void advanceTime(double seconds) = 0;

protected:
    ~Animatable() = default;
};

/// The animation clock: advances its objects on every engine frame. It does not keep them alive, and a disposed
/// object leaves it.
class Juggler {
public:
    /// Adding an object twice adds it once.
    template <class T>
    void add(T& object) {
        if (!contains(object)) _entries.push_back({object.watch(), &object});
    }
    void remove(const Trackable& object);
    bool contains(const Trackable& object) const;
    std::size_t size() const;

    void advanceTime(double seconds);

private:
    struct Entry {
        Watch watch;
        Animatable* object;
    };

    std::vector<Entry> _entries;
};

/// The animation clock of this run's engine.
Juggler& juggler();

} // namespace engine
