#pragma once

#include "platform/Services.h"
#include "platform/web/Script.h"

namespace platform {

/// The page and its bridge. A page that shares the game's origin is called directly, and calls back, through functions
/// on the window. One that frames the game from another origin of the allowed domain uses messages of the form
/// {call: "name", args: [...]}.
class WebPage final : public Page {
public:
    explicit WebPage(Deliver deliver) : _deliver(std::move(deliver)) {}

    std::string address() const override;
    void hideLoadingBar() override;
    void allowDomain(std::string_view domain) override { _allowedDomain = domain; }
    bool hasBridge() const override;
    void addCallback(std::string_view name, std::function<void()> callback) override;
    void call(std::string_view name, std::optional<int> argument) override;

private:
    /// The origin of the page that frames the game, if it is of the allowed domain; else empty.
    std::string allowedParent() const;

    Deliver _deliver;
    std::string _allowedDomain;
};

/// `QuorvexApi` and its four companions, as the page defines them.
class WebPortal final : public PortalClient {
public:
    WebPortal(const std::string& package, Deliver deliver);

    /// This, or null unless the page has all five.
    PortalClient* ifPresent() { return _client.isNull() ? nullptr : this; }

    void ini(std::string_view gameId) override;
    ListenerId addEventListener(PortalEvent event, std::function<void()> listener) override;
    void removeEventListener(ListenerId id) override;
    void navigateTo(PortalLink link) override;
    void sendTemporaryScore(std::string_view leaderboardKey, std::string_view label, double score) override;
    void unlockMedal(std::string_view code, std::string_view name) override;

private:
    val _client;
    Deliver _deliver;
    ListenerId _lastId = 0;
};

} // namespace platform
