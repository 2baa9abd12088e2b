#pragma once

#include "game/view/IViewElement.h"

#include <memory>
#include <string_view>
#include <vector>

namespace game {

/// The base of every field object. It builds its content the first time it reaches the stage, so create() finds the
/// record and links already set; it steps its clip one frame per tick; and destroy() releases all it holds.
class ViewElement : public IViewElement {
public:
    ViewElement();

    void create() override;
    void onTick(double step) override;
    /// Safe to call twice. A subclass releases its own parts first and then calls this.
    void destroy() override;

    /// Stops the content clip and hands it to the animation clock: once played, it runs in time instead of by ticks.
    void addToAnimationClock();
    void removeFromAnimationClock();

    /// A rider's offset from its carrier.
    Point pointCorrect;

protected:
    /// Loads the clip named by `id` into the container, if `needContent` asks for one.
    void setContent();
    /// Adds a further clip, stopped on its first frame, to the front of the container. destroy() takes it off the
    /// animation clock.
    std::shared_ptr<engine::MovieClip> addClip(std::string_view clipName, Point at = {});
    int lastFrame() const { return content->numFrames() - 1; }
    /// Shows the next frame of the content clip, going round after the last.
    void stepFrame();

private:
    void onAddedToStage();

    std::vector<std::shared_ptr<engine::MovieClip>> _clips;
    bool _isReleased = false;
};

} // namespace game
