#pragma once

#include "framework/FrameworkSingleton.h"
#include "framework/MorvaneGameFrameworkAddons.h"
#include "framework/MorvaneGameFrameworkAddonsEvents.h"
#include "framework/extensions/MorvaneTraceModule.h"
#include "platform/Host.h"
#include "platform/Services.h"

namespace framework {

/// Base of the modules that drive one of the phone's extensions. Where that is missing a module stays inert, and no
/// error of an extension ever reaches the game.
template <class T>
class ServiceModule : public FrameworkSingleton<T> {
protected:
    /// Throws platform::ServiceError when the machine lacks the extension.
    template <class Service>
    static Service& extension(Service* platform::Services::*which) {
        Service* service = engine::host().services().*which;
        if (!service) throw platform::ServiceError("the extension is missing");
        return *service;
    }

    /// A query that fails counts as a no.
    template <class Service>
    static bool says(const Service* service, bool (Service::*query)() const) {
        bool yes = false;
        if (service) attempt("Error of an extension:", [&] { yes = (service->*query)(); });
        return yes;
    }

    /// The extension outlives the run, so it is given a listener that ends with the module.
    template <class Event>
    void listenTo(platform::EventSource<Event>& source, void (T::*handler)(Event)) {
        source.setListener(
            engine::guarded(this, [self = static_cast<T*>(this), handler](Event event) { (self->*handler)(event); }));
    }

    /// Tells the analytics service, then the module's listeners.
    void report(std::string_view action, const engine::EventType<>& event) {
        addons().trackEvent(action);
        this->dispatchEvent(event);
    }
};

} // namespace framework
