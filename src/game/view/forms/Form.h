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
    /// Asks for the menus' track unless it is the current one.
    static void playMenuMusic();
};

} // namespace game
