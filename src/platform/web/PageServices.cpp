/*
 * Connects the program to the page around it: WebPage to the loading bar and the bridge, WebPortal
 * to a client object looked up by package. Calls to the bridge's page and the portal client go
 * through callOrThrow, which turns a false from the script into a ServiceError. Events coming back
 * run their callbacks through `_deliver`.
 */
#include "platform/web/PageServices.h"

#include "platform/Address.h"

namespace platform {
namespace {

template <typename... Arguments>
void callOrThrow(const val& object, const char* name, Arguments&&... arguments) {
    if (!object.call<bool>(name, std::forward<Arguments>(arguments)...))
        throw ServiceError(std::string("The page failed in ") + name);
}

} // namespace

std::string WebPage::address() const {
    return val::global("location")["href"].as<std::string>();
}

void WebPage::hideLoadingBar() {
    shell("loading").call<void>("hide");
}

bool WebPage::hasBridge() const {
    // A bridge offered directly is enough; otherwise the parent's origin must lie within the
    // allowed domain.
    return shell("bridge").call<bool>("isOfferedDirectly") || !allowedParent().empty();
}

void WebPage::addCallback(std::string_view name, std::function<void()> callback) {
    const auto fromOrigin = [this, callback = std::move(callback)](const val& origin) {
        // The origin is checked at each call, not at registration, and a call from elsewhere is
        // dropped without an answer.
        if (isWithinDomain(origin.as<std::string>(), _allowedDomain)) _deliver(callback);
    };
    shell("bridge").call<void>("addCallback", std::string(name), makeCallback(fromOrigin));
}

void WebPage::call(std::string_view name, std::optional<int> argument) {
    const val arguments = val::array();
    // An argument of 5 is sent as [5], a missing one as an empty array.
    if (argument) arguments.call<void>("push", *argument);
    callOrThrow(shell("bridge"), "callPage", std::string(name), arguments, allowedParent());
}

std::string WebPage::allowedParent() const {
    const auto origin = shell("bridge").call<std::string>("parentOrigin");
    // An empty result stands for no allowed parent, which is what hasBridge tests for.
    return isWithinDomain(origin, _allowedDomain) ? origin : "";
}

WebPortal::WebPortal(const std::string& package, Deliver deliver)
    : _client(shell("portal").call<val>("find", package)), _deliver(std::move(deliver)) {}

void WebPortal::ini(std::string_view gameId) {
    callOrThrow(_client, "ini", std::string(gameId));
}

PortalClient::ListenerId WebPortal::addEventListener(PortalEvent event, std::function<void()> listener) {
    const val callback = makeCallback([this, listener = std::move(listener)](const val&) { _deliver(listener); });
    // The id is counted up before the call and stays used if that throws, so a later listener gets
    // a different one. The script gets it too, since removeEventListener names the listener by it
    // alone.
    callOrThrow(_client, "addEventListener", ++_lastId, std::string(nameOf(event)), callback);
    return _lastId;
}

void WebPortal::removeEventListener(ListenerId id) {
    callOrThrow(_client, "removeEventListener", id);
}

void WebPortal::navigateTo(PortalLink link) {
    callOrThrow(_client, "navigateTo", std::string(nameOf(link)));
}

void WebPortal::sendTemporaryScore(std::string_view leaderboardKey, std::string_view label, double score) {
    callOrThrow(_client, "sendTemporaryScore", std::string(leaderboardKey), std::string(label), score);
}

void WebPortal::unlockMedal(std::string_view code, std::string_view name) {
    callOrThrow(_client, "unlockMedal", std::string(code), std::string(name));
}

} // namespace platform
