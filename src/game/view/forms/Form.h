#pragma once

#include "game/view/forms/IForm.h"

namespace game {

/// The base of the screens. A subclass names its layout in its constructor and finishes the build in create().
class Form : public IForm {
public:
    void create() override;
    /// Takes the components of its layout with it.
    void destroy() override;

protected:
    /// Ends a counter that this form has bound to one of its texts.
    void removeCounter(std::string_view counterId) const;
};

} // namespace game
