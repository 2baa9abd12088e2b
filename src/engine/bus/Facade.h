#pragma once

#include "engine/Runtime.h"
#include "engine/bus/Mediator.h"
#include "engine/bus/Notification.h"
#include "engine/bus/Proxy.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// The notification bus. A posting runs the bound command, then every interested mediator in the order they were
/// added, all before it returns; handlers may post, add and drop in turn. A mediator dropped during a delivery gets
/// nothing more of it, and one added during a delivery waits for the next. Adding under a taken name does nothing.
class Facade : public Singleton<Facade> {
public:
    Facade();
    ~Facade() override;

    template <class Command, class Body>
    void bindCommand(const Notification<Body>& notification) {
        bind(notification, [](const void* body) { Command{}.execute(*static_cast<const Body*>(body)); });
    }
    bool hasCommand(const NotificationBase& notification) const;

    template <class Body>
    void postNotification(const Notification<Body>& notification, const std::type_identity_t<Body>& body) {
        post(notification, &body);
    }
    void postNotification(const Notification<>& notification) { postNotification(notification, NoBody{}); }

    template <class T>
    void addProxy(std::shared_ptr<T> proxy) {
        addProxy(T::NAME, std::move(proxy));
    }

    /// Null until the proxy has been added.
    template <class T>
    T* findProxy() const {
        return static_cast<T*>(findProxy(T::NAME));
    }
    Proxy* findProxy(std::string_view name) const;
    Proxy& requireProxy(std::string_view name) const;

    void addMediator(const std::shared_ptr<Mediator>& mediator);
    void dropMediator(std::string_view name);
    Mediator* findMediator(std::string_view name) const;

    /// In the order they were added.
    std::vector<std::string> proxyNames() const;
    std::vector<std::string> mediatorNames() const;

private:
    using Execute = void (*)(const void* body);
    struct Tables;

    void bind(const NotificationBase& notification, Execute command);
    void post(const NotificationBase& notification, const void* body);
    void addProxy(std::string_view name, std::shared_ptr<Proxy> proxy);

    std::unique_ptr<Tables> _tables;
};

// The same operations on this run's facade.

template <class Body>
void postNotification(const Notification<Body>& notification, const std::type_identity_t<Body>& body) {
    Facade::getInstance().postNotification(notification, body);
}

inline void postNotification(const Notification<>& notification) {
    Facade::getInstance().postNotification(notification);
}

template <class T>
T* findProxy() {
    return Facade::getInstance().findProxy<T>();
}

/// For callers that run after start-up, to whom a missing proxy is a programming error.
template <class T>
T& proxy() {
    return static_cast<T&>(Facade::getInstance().requireProxy(T::NAME));
}

} // namespace engine
