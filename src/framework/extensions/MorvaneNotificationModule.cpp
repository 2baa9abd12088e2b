/*
 * Turns a notice type and a number into a local notification on the device. The constructor
 * fetches the service and sets its listener, which only writes to the log. sendNotification then
 * looks the type up in a small table and posts the notice built from that row.
 */
#include "framework/extensions/MorvaneNotificationModule.h"

#include "framework/MorvaneGameFrameworkAddonsLocalisation.h"

namespace framework {
namespace {

struct NoticeKind {
    std::string_view type;
    int titlePhrase;
    int bodyPhrase;
};

// The numbers are phrase ids for title and body. A new kind of notice needs a row here, or
// sendNotification finds nothing to post.
constexpr NoticeKind NOTICE_KINDS[] = {{Events::NOTIFICATION_NEW_GAMES, 1, 2},
                                       {Events::NOTIFICATION_NEW_GAME_VERSION, 3, 4}};

platform::LocalNotifications::Notice makeNotice(const NoticeKind& kind, unsigned number) {
    // Phrases are looked up when a notice is built, so they follow a change of language.
    const auto phrase = MorvaneGameFrameworkAddonsLocalisation::getTranslationById;
    return {.tickerText = phrase(kind.titlePhrase),
            .title = phrase(kind.titlePhrase),
            .body = phrase(kind.bodyPhrase),
            .actionLabel = "Open",
            .numberAnnotation = number,
            .alertEachNotification = true,
            .cancelOnSelect = false,
            .hasAction = true,
            .alertIcon = true,
            .ongoing = true,
            .playSound = true,
            .repeatAlertUntilAcknowledged = true,
            .vibrate = true};
}

} // namespace

MorvaneNotificationModule::MorvaneNotificationModule() {
    attempt("Error INI Notification System. Exctension should be in PACKAGE", [this] {
        // If this fails, the pointer stays null and sendNotification skips the posting.
        _notifications = &extension(&platform::Services::notifications);
        _notifications->setListener(engine::guarded(this, [](platform::NotificationEvent event) {
            if (event == platform::NotificationEvent::Action)
                logSystem("Notification action received. Type: ", "action");
            else
                logSystem("Notification status event received!");
        }));
    });
}

unsigned MorvaneNotificationModule::sendNotification(std::string_view type, unsigned index) {
    logSystem("sendNotification", type, index);
    for (const NoticeKind& kind : NOTICE_KINDS) {
        if (!_notifications || kind.type != type) continue;
        attempt("Error sendNotification", [&] { _notifications->post(type, makeNotice(kind, index)); });
    }
    // Returned whether or not a notice went out, so it is no sign of success.
    return index;
}

} // namespace framework
