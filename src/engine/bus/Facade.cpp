/*
 * Connects notifications to a command and to mediators, and keeps proxies and mediators by name.
 * post() runs the command first, then the live subscriptions in the order they were added.
 * Handlers may post, add and drop while this goes on: additions go to the end of a list, and
 * removals only set a mark. Memory is given back when the outermost delivery ends.
 */
#include "engine/bus/Facade.h"

#include <map>
#include <stdexcept>
#include <unordered_map>

namespace engine {

// Every field object has a mediator, so a tick is delivered, and mediators are dropped, by the hundred. Dropping only
// marks the subscriptions; they are swept up in bulk while nothing is being delivered.
struct Facade::Tables {
    struct Subscription {
        Interests::Interest interest;
        bool isLive = true;
    };

    struct Channel {
        Execute command = nullptr;
        // Held by pointer so that a subscription stays where it is when the vector grows, because
        // Registration and a running post() refer to it.
        std::vector<std::unique_ptr<Subscription>> subscriptions;
    };

    struct Registration {
        std::shared_ptr<Mediator> mediator;
        // The map has no order of its own; mediatorNames() sorts by this number.
        std::size_t order = 0;
        std::vector<Subscription*> subscriptions;
    };

    /// Marks the time in which a handler may be running.
    class Delivery {
    public:
        explicit Delivery(Tables& tables) : _tables(tables) { ++_tables.deliveries; }
        // A nested post only takes the count from 2 to 1, so the sweep waits for the outermost
        // one, when no loop is walking through a list.
        ~Delivery() {
            if (--_tables.deliveries == 0) _tables.sweep();
        }
        Delivery(const Delivery&) = delete;
        Delivery& operator=(const Delivery&) = delete;

    private:
        Tables& _tables;
    };

    void sweep() {
        dropped.clear();
        // A full pass over the channels is made only when the dead outnumber the mediators: with
        // 200 mediators, 200 dead ones stay and the 201st sets it off.
        if (deadSubscriptions <= mediators.size()) return;
        for (auto& [notification, channel] : channels)
            std::erase_if(channel.subscriptions, [](const auto& subscription) { return !subscription->isLive; });
        deadSubscriptions = 0;
    }

    // The keys are views, so the characters of a name given to addProxy() must last as long as its
    // entry; proxyOrder has copies.
    std::unordered_map<std::string_view, std::shared_ptr<Proxy>> proxies;
    std::vector<std::string> proxyOrder;
    // Keyed by address, so a notification is the object itself, and two with equal contents are
    // different channels.
    std::unordered_map<const NotificationBase*, Channel> channels;
    /// Keyed by the name that the mediator itself keeps.
    std::unordered_map<std::string_view, Registration> mediators;
    /// Kept until the outermost delivery ends, so that a mediator which drops itself outlives its handler.
    std::vector<std::shared_ptr<Mediator>> dropped;
    std::size_t mediatorsAdded = 0;
    std::size_t deadSubscriptions = 0;
    int deliveries = 0;
};

Facade::Facade() : _tables(std::make_unique<Tables>()) {}

Facade::~Facade() = default;

void Facade::bind(const NotificationBase& notification, Execute command) {
    // A notification has one command; binding again replaces it.
    _tables->channels[&notification].command = command;
}

bool Facade::hasCommand(const NotificationBase& notification) const {
    const auto found = _tables->channels.find(&notification);
    return found != _tables->channels.end() && found->second.command;
}

void Facade::post(const NotificationBase& notification, const void* body) {
    const auto found = _tables->channels.find(&notification);
    if (found == _tables->channels.end()) return;
    // Handlers may add channels to the map meanwhile. An unordered_map keeps its elements in place
    // when it grows, so this reference holds.
    const Tables::Channel& channel = found->second;

    const Tables::Delivery delivery(*_tables);
    // The loop's count is read after this call, so a mediator that the command adds still gets
    // this posting.
    if (channel.command) channel.command(body);
    // By index: handlers may add subscriptions, which wait for the next posting.
    for (std::size_t i = 0, count = channel.subscriptions.size(); i < count; ++i) {
        const Tables::Subscription& subscription = *channel.subscriptions[i];
        // Checked at each turn, since the command or an earlier handler may have dropped this one.
        if (subscription.isLive) subscription.interest.onNotification(body);
    }
}

void Facade::addProxy(std::string_view name, std::shared_ptr<Proxy> proxy) {
    // The first proxy under a name stays, and the new one is not told anything.
    if (findProxy(name)) return;
    Proxy& added = *proxy;
    _tables->proxies[name] = std::move(proxy);
    _tables->proxyOrder.emplace_back(name);
    // Called last, so that the proxy can already be found by name from within it.
    added.onRegister();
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
    // A mediator whose name is taken is ignored: no subscriptions and no onRegister().
    const auto [entry, isNew] = _tables->mediators.try_emplace(mediator->mediatorName());
    if (!isNew) return;
    Tables::Registration& registration = entry->second;
    registration.mediator = mediator;
    registration.order = _tables->mediatorsAdded++;

    Interests interests(*mediator);
    mediator->interests(interests);
    for (Interests::Interest& interest : interests.take()) {
        auto& subscriptions = _tables->channels[interest.notification].subscriptions;
        subscriptions.push_back(std::make_unique<Tables::Subscription>(Tables::Subscription{std::move(interest)}));
        registration.subscriptions.push_back(subscriptions.back().get());
    }
    // The subscriptions are in place by now, so what the mediator posts from here can reach it as
    // well.
    mediator->onRegister();
}

void Facade::dropMediator(std::string_view name) {
    // Taking the entry out first frees the name before onRemove() runs, while the extracted node
    // keeps the mediator alive until this method returns.
    const auto entry = _tables->mediators.extract(name);
    if (!entry) return;
    const Tables::Registration& registration = entry.mapped();
    for (Tables::Subscription* subscription : registration.subscriptions)
        subscription->isLive = false;
    _tables->deadSubscriptions += registration.subscriptions.size();
    // During a delivery the mediator may be the one whose handler is running, so it is kept until
    // the sweep. Otherwise the extracted node lets go of it on return, and its marked
    // subscriptions wait for a later delivery to end.
    if (_tables->deliveries > 0) _tables->dropped.push_back(registration.mediator);
    registration.mediator->onRemove();
}

Mediator* Facade::findMediator(std::string_view name) const {
    const auto found = _tables->mediators.find(name);
    return found == _tables->mediators.end() ? nullptr : found->second.mediator.get();
}

std::vector<std::string> Facade::proxyNames() const {
    return _tables->proxyOrder;
}

std::vector<std::string> Facade::mediatorNames() const {
    // Order numbers are never reused, so drops leave gaps but no two names share a key.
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
