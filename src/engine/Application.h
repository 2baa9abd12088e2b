#pragma once

#include "engine/Runtime.h"
#include "engine/core/Geometry.h"
#include "platform/Application.h"

#include <map>

namespace engine {

/// Owns the Runtime and turns what a host does into the events of Window and Engine. A program derives from it and
/// starts itself in its constructor.
///
/// One frame is: due timers, the window's NATIVE_FRAME, tweens, then the engine's frame.
class Application : public platform::Application {
public:
    explicit Application(platform::Host& host) : _runtime(host) {}

    void frame(double step) override;
    void draw() override;
    void pointer(const platform::PointerEvent& event) override;
    void resized() override;
    void activated() override;
    void deactivated() override;
    void suspended() override;
    void contextLost() override;
    void contextRestored() override;

private:
    bool endsClick(int pointer, Point position);

    Runtime _runtime;
    /// Where on the stage each pointer went down.
    std::map<int, Point> _presses;
};

} // namespace engine
