#pragma once

#include "engine/display/DisplayObjectContainer.h"

#include <cstdint>

namespace engine {

/// The root of a display list. It takes the touches inside its area that nothing on it takes.
class Stage final : public DisplayObjectContainer {
public:
    Stage() : DisplayObjectContainer(Root{}) {}

    double stageWidth = 0;
    double stageHeight = 0;
    /// 0xRRGGBB, shown wherever nothing is drawn, the bands around the viewport included.
    std::uint32_t color = 0;

protected:
    DisplayObject* hitTestContent(Point local) override {
        if (!Rect{0, 0, stageWidth, stageHeight}.contains(local)) return nullptr;
        DisplayObject* hit = DisplayObjectContainer::hitTestContent(local);
        return hit ? hit : this;
    }
};

} // namespace engine
