#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Trackable.h"
#include "platform/Picture.h"

#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace framework {

struct ProgressEvent;
class VectorElement;

/// None, the path of an image file, or the image itself.
using PrerollImage = std::variant<std::monostate, std::string, platform::Picture>;

/// What a phone shows while the game loads: a picture over the viewport with a progress bar, and two bars that cover
/// the bands beside it for the rest of the run.
class Preroll : public engine::Trackable {
public:
    /// `fitsInside` shows the whole picture where it would otherwise fill the area. `onStepDone` is called once for
    /// each of the two images, whether or not it could be shown.
    void iniPreroll(const engine::Rect& area, bool fitsInside, const PrerollImage& picture, const PrerollImage& border,
                    std::function<void()> onStepDone);
    void clear();

private:
    using Step = void (Preroll::*)(const platform::Picture&);

    void runStep(const PrerollImage& source, Step step);
    void iniPrerollMain(const platform::Picture& image);
    void iniPrerollBorder(const platform::Picture& image);
    void iniProgress();
    void clearProgress();
    void handlerDepositaryProgress(const ProgressEvent& event);
    void redrawProgress();

    engine::Rect _area;
    bool _fitsInside = false;
    std::function<void()> _onStepDone;

    std::shared_ptr<engine::Image> _picture;
    std::shared_ptr<engine::Image> _progress;
    std::shared_ptr<VectorElement> _progressArt;
    /// Tweens move display objects only, so this one is moved and the bar in the art follows it.
    std::shared_ptr<engine::Sprite> _barHandle;
};

} // namespace framework
