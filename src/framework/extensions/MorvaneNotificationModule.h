#pragma once

#include "framework/extensions/ServiceModule.h"

namespace framework {

/// Puts the framework's two notices on the phone, in the current language.
class MorvaneNotificationModule : public ServiceModule<MorvaneNotificationModule> {
public:
    /// `type` is NOTIFICATION_NEW_GAMES or NOTIFICATION_NEW_GAME_VERSION; any other posts nothing. `index` is the
    /// number on the notice, and is handed back.
    unsigned sendNotification(std::string_view type, unsigned index);

private:
    friend class engine::Runtime;
    MorvaneNotificationModule();

    platform::LocalNotifications* _notifications = nullptr;
};

} // namespace framework
