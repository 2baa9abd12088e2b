#include "engine/bus/Facade.h"

#include <map>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/SafeList.h"

namespace engine {

struct Facade::Tables {
    struct Subscription {
        /// Held, so that a mediator which drops itself outlives its handler.
        std::shared_ptr<Mediator> mediator;
        Interests::Interest interest;
    };

    struct Channel {
        Execute command = nullptr;
        SafeList<Subscription> subscriptions;
    };

    struct Registration {
        std::shared_ptr<Mediator> mediator;
        std::size_t order = 0;
        std::vector<const Subscription*> subscriptions;
    };

    std::unordered_map<std::string_view, std::shared_ptr<Proxy>> proxies;
    std::vector<std::string> proxyOrder;
    std::unordered_map<const NotificationBase*, Channel> channels;
    /// Keyed by the name that the mediator itself keeps.
    std::unordered_map<std::string_view, Registration> mediators;
    std::size_t mediatorsAdded = 0;
};

Facade::Facade() : _tables(std::make_unique<Tables>()) {}

Facade::~Facade() = default;

void Facade::bind(const NotificationBase& notification, Execute command) {
    _tables->channels[&notification].command = command;
}

bool Facade::hasCommand(const NotificationBase& notification) const {
    const auto found = _tables->channels.find(&notification);
    return found != _tables->channels.end() && found->second.command;
}

void Facade::post(const NotificationBase& notification, const void* body) {
    const auto found = _tables->channels.find(&notification);
    if (found == _tables->channels.end()) return;
    const Tables::Channel& channel = found->second;

    if (channel.command) channel.command(body);
    for (const auto& subscription : channel.subscriptions)
        subscription->interest.onNotification(body);
}

void Facade::addProxy(std::string_view name, std::shared_ptr<Proxy> proxy) {
    const auto [entry, isNew] = _tables->proxies.try_emplace(name, std::move(proxy));
    if (!isNew) return;
    _tables->proxyOrder.emplace_back(name);
    entry->second->onRegister();
}

Proxy* Facade::findProxy(std::string_view name) const {
    const auto found = _tables->proxies.find(name);
    return found == _tables->proxies.end() ? nullptr : found->second.get();
}

Proxy& Facade::requireProxy(std::string_view name) const {
    if (Proxy* found = findProxy(name)) return *found;
    throw std::logic_error("No proxy is registered as " + std::string(name));
}

void Facade::addMediator(const std::shared_ptr<Mediator>& mediator) {
    const auto [entry, isNew] = _tables->mediators.try_emplace(mediator->mediatorName());
    if (!isNew) return;
    Tables::Registration& registration = entry->second;
    registration.mediator = mediator;
    registration.order = _tables->mediatorsAdded++;

    Interests interests(*mediator);
    mediator->interests(interests);
    for (Interests::Interest& interest : interests.take()) {
        auto subscription = std::make_shared<Tables::Subscription>(Tables::Subscription{mediator, std::move(interest)});
        registration.subscriptions.push_back(subscription.get());
        _tables->channels[subscription->interest.notification].subscriptions.add(subscription);
    }
    mediator->onRegister();
}

void Facade::dropMediator(std::string_view name) {
    const auto dropped = _tables->mediators.extract(name);
    if (!dropped) return;
    for (const Tables::Subscription* subscription : dropped.mapped().subscriptions)
        _tables->channels[subscription->interest.notification].subscriptions.remove(subscription);
    dropped.mapped().mediator->onRemove();
}

Mediator* Facade::findMediator(std::string_view name) const {
    const auto found = _tables->mediators.find(name);
    return found == _tables->mediators.end() ? nullptr : found->second.mediator.get();
}

std::vector<std::string> Facade::proxyNames() const {
    return _tables->proxyOrder;
}

std::vector<std::string> Facade::mediatorNames() const {
    std::map<std::size_t, std::string_view> byOrder;
    for (const auto& [name, registration] : _tables->mediators)
        byOrder.emplace(registration.order, name);

    std::vector<std::string> names;
    names.reserve(byOrder.size());
    for (const auto& [order, name] : byOrder)
        names.emplace_back(name);
    return names;
}

} // namespace engine
