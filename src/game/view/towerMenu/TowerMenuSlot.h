#pragma once

#include "game/view/ViewElement.h"

#include <memory>
#include <string>

namespace game {

struct ViewElementVO;

/// One button of the tower menu, built from the layout that its id names. It raises SLOT_CLICKED even when greyed;
/// the menu decides whether that counts.
class TowerMenuSlot : public ViewElement {
public:
    explicit TowerMenuSlot(std::string slotId);
    ~TowerMenuSlot() override;

    void create() override;

    /// Writes the price, if the layout has a text for it.
    void fillTfsByResource(int gold);

    bool disabled() const { return filter() != nullptr; }
    void setDisabled(bool value);

protected:
    void onDestroy() override;

private:
    DisplayObject* element(std::string_view elementName) const;
    void onButtonTouch(const engine::TouchEvent& event);

    std::unique_ptr<ViewElementVO> _layout;
};

} // namespace game
