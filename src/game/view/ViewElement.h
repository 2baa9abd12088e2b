#pragma once

#include "game/view/IViewElement.h"

#include <memory>
#include <string_view>

namespace game {

/// The base of every field object. It builds its content the first time it reaches the stage, so create() finds the
/// record and links already set; it steps its clip one frame per tick; and destroy() releases all it holds.
class ViewElement : public IViewElement {
public:
    ViewElement();

    void create() override;
    void onTick(double step) override;
    /// Takes the object off the screen and ends the tweens, clock entries and listeners of all it holds. A second call
    /// does nothing.
    void destroy() override;

    /// Halts the content clip and hands it to the animation clock: once played, it runs in time instead of by ticks.
    void addToAnimationClock();
    void removeFromAnimationClock();

    /// A rider's offset from its carrier.
    Point pointCorrect;

protected:
    /// Runs once at the start of destroy(), while the object still has its place and size.
    virtual void onDestroy() {}

    /// Loads the clip named by `id` into the container, if `needContent` asks for one.
    void setContent();
    /// A clip of the atlas at the game's frame rate, halted on its first frame.
    static std::shared_ptr<MovieClip> makeClip(std::string_view clipName);
    /// Adds such a clip to the front of the container.
    std::shared_ptr<MovieClip> addClip(std::string_view clipName, Point at = {});
    /// Lets a clip run in time, from the frame it shows.
    static void playOnClock(MovieClip& clip);
    /// Puts an object's pivot in the middle of its box.
    static void centrePivot(DisplayObject& object);

    int lastFrame() const { return content->numFrames() - 1; }
    /// Shows the next frame of the content clip, going round after the last.
    void stepFrame();

private:
    void onAddedToStage();

    bool _isReleased = false;
};

} // namespace game
