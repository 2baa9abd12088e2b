#pragma once

#include "game/view/components/UIComponent.h"

namespace game {

/// The paged help. It opens on the page that belongs to the level.
class ComponentHelp : public UIComponent {
public:
    ComponentHelp();

    void create() override;

    /// From 1; 0 until a page is chosen.
    int currPage() const { return _currPage; }
    /// Shows the page, if there is one of that number.
    void setCurrPage(int page);

protected:
    void onButton(std::string_view button) override;

private:
    int _currPage = 0;
};

} // namespace game
