#pragma once

#include "game/view/forms/IForm.h"

#include <type_traits>

namespace game {

/// The base of the screens. A subclass names its layout in its constructor and finishes the build in create().
class Form : public IForm {
public:
    void create() override;
    /// Takes the components of its layout with it.
    void destroy() override;

protected:
    /// Posts a button's notification, and after it asks for the form's own end if that is wanted.
    template <class Body>
    void buttonClick(bool needDestroy, const Notification<Body>& notification,
                     const std::type_identity_t<Body>& body = {}) {
        postNotification(notification, body);
        if (needDestroy) requestDestruction();
    }

    /// Ends a counter that this form has bound to one of its texts.
    void removeCounter(std::string_view counterId) const;

private:
    void requestDestruction();
};

} // namespace game
