#pragma once

#include <memory>
#include <utility>

namespace engine {

class Trackable;

/// A non-owning link to a Trackable that knows when it must no longer be followed.
class Watch {
public:
    Watch() = default;

    bool expired() const { return _token.expired(); }
    bool watches(const Trackable* object) const { return _object == object && !expired(); }

    /// Null once expired. Otherwise keeps an object that is held by shared_ptr alive while the result lives.
    std::shared_ptr<Trackable> hold() const;

private:
    friend class Trackable;
    Watch(Trackable* object, std::weak_ptr<void> token) : _object(object), _token(std::move(token)) {}

    Trackable* _object = nullptr;
    std::weak_ptr<void> _token;
};

/// Base of whatever listeners, tweens and the animation clock call back into. They only watch it, so they never keep
/// it alive and never reach it after its end.
class Trackable : public std::enable_shared_from_this<Trackable> {
public:
    Trackable() = default;
    virtual ~Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    Watch watch();

protected:
    /// Ends this object's subscriptions, tweens, clock entries and guarded callbacks, all at once.
    void expireWatches() { _token.reset(); }

private:
    std::shared_ptr<void> _token;
};

/// `shared_from_this` that keeps the type and passes null through.
template <class T>
std::shared_ptr<T> shared(T* object) {
    return object ? std::shared_ptr<T>(object->shared_from_this(), object) : nullptr;
}

/// Wraps a callback so that it holds `owner` while it runs and does nothing once `owner` has ended.
template <class Callback>
auto guarded(Trackable* owner, Callback callback) {
    return [watch = owner->watch(), callback = std::move(callback)](auto&&... arguments) mutable {
        if (const auto hold = watch.hold()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace engine
