#pragma once

#include "engine/display/Image.h"

#include <memory>

namespace framework {

/// A badge with the number of notices that the games list has due, hidden while there are none. Its middle lies at the
/// fractions `dx` and `dy` of its target's size: by default on the top right corner.
class MorvaneMoreGamesNatificatorImage : public engine::Image {
public:
    explicit MorvaneMoreGamesNatificatorImage(const std::shared_ptr<engine::DisplayObject>& target, double dx = 1,
                                              double dy = 0);

    /// Redraws the badge, unless the list is still loading.
    void updateNotification();
    /// The badge then no longer follows the list.
    void removeFromParent(bool dispose = false) override;

private:
    std::weak_ptr<engine::DisplayObject> _target;
    engine::Point _anchor;
};

} // namespace framework
