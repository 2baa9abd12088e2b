#pragma once

#include <string_view>

namespace engine {

/// The body of a notification that carries nothing.
struct NoBody {};

/// A notification is declared once, as an `inline constexpr` object; the bus knows it by that object's address.
struct NotificationBase {
    constexpr explicit NotificationBase(std::string_view text) : name(text) {}
    NotificationBase(const NotificationBase&) = delete;
    NotificationBase& operator=(const NotificationBase&) = delete;

    std::string_view name;
};

template <class B = NoBody>
struct Notification : NotificationBase {
    using Body = B;
    using NotificationBase::NotificationBase;
};

} // namespace engine
