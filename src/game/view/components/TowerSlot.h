#pragma once

#include "engine/text/TextField.h"
#include "game/view/components/UIComponent.h"

#include <memory>
#include <string>

namespace game {

/// One slot of the game screen's panel: a kind of tower, and how many of it are left.
class TowerSlot : public UIComponent {
public:
    TowerSlot();

    void create() override;

    const std::string& towerId() const { return _towerId; }
    /// Shows the tower's picture.
    void setTowerId(std::string towerId);
    /// The count.
    TextField& tf() const { return *_tf; }
    DisplayObject& lock() const { return *_lock; }

    /// The level does not offer this kind.
    bool isLocked() const { return _isLocked; }
    void setLocked(bool locked);
    /// No tower of this kind can be taken now.
    bool disbaled() const { return _disbaled; }
    void setDisbaled(bool disbaled);

private:
    std::string _towerId;
    std::shared_ptr<TextField> _tf;
    std::shared_ptr<DisplayObject> _picture;
    std::shared_ptr<DisplayObject> _lock;
    bool _isLocked = false;
    bool _disbaled = false;
};

} // namespace game
