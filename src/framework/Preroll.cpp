/*
 * Puts the loading picture, its progress bar and the two border strips into the window's overlay.
 * iniPreroll() starts one step for the picture and one for the border; each ends by calling the
 * step callback, at once or after a file has loaded. The picture's step also builds the bar, which
 * then follows the progress events of the depositary manager. clear() fades the picture and
 * removes it with the bar, but leaves the border strips standing.
 */
#include "framework/Preroll.h"

#include "engine/Window.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/tween/Tweener.h"
#include "framework/MorvaneGameFrameworkAddons.h"
#include "framework/depositary/Definitions.h"
#include "framework/depositary/MorvaneGameFrameworkDepositaryManager.h"
#include "framework/depositary/vector/Canvas.h"
#include "framework/depositary/vector/VectorElement.h"
#include "framework/extensions/MorvaneTraceModule.h"
#include "platform/Host.h"

namespace framework {
namespace {

constexpr double PROGRESS_ART_WIDTH = 724;
constexpr double PROGRESS_MARGIN = 10;
// Where the bar's x ends at full progress; with less progress it lies further left.
constexpr double FULL_BAR_X = 4;
constexpr double PROGRESS_SLIDE_SECONDS = 1;

/// Covers `place` in the window with the image, scaled and then shifted within it.
std::shared_ptr<engine::Image> showCutOut(const platform::Picture& image, double scale, engine::Point shift,
                                          const engine::Rect& place) {
    Canvas canvas({engine::toInt(place.width), engine::toInt(place.height)});
    canvas.draw(image, engine::Matrix::place(shift, {scale, scale}, 0));
    auto shown = engine::Window::getInstance().overlay().addNew<engine::Image>(
        engine::Texture::fromPicture(std::move(canvas).takePicture()));
    shown->setPosition({place.x, place.y});
    return shown;
}

} // namespace

// The fields are set before the steps run, because a step whose image is at hand, or absent,
// finishes inside runStep() and uses them straight away.
void Preroll::iniPreroll(const engine::Rect& area, bool fitsInside, const PrerollImage& picture,
                         const PrerollImage& border, std::function<void()> onStepDone) {
    _area = area;
    _fitsInside = fitsInside;
    _onStepDone = std::move(onStepDone);
    runStep(picture, &Preroll::iniPrerollMain);
    runStep(border, &Preroll::iniPrerollBorder);
}

void Preroll::clear() {
    // Without a picture there is nothing to fade, so a second call after the removal does nothing.
    if (!_picture) return;
    // Stops progress events before the fade, since their handler needs the art that
    // clearProgress() drops.
    MorvaneGameFrameworkDepositaryManager::instance().removeEventListeners(this);
    const auto remove = [this] {
        std::exchange(_picture, nullptr)->removeFromParent(true);
        clearProgress();
    };
    engine::Tweener::addTween(*_picture, {{engine::Prop::alpha, 0}}, {.useFrames = true, .onComplete = remove});
}

void Preroll::runStep(const PrerollImage& source, Step step) {
    const auto finish = [this, step](const std::optional<platform::Picture>& image) {
        // The callback stands outside this condition, so a missing image still counts as a
        // finished step and does not hold up the start.
        if (image) attempt("Error preroll", [&] { (this->*step)(*image); });
        _onStepDone();
    };
    if (const auto* path = std::get_if<std::string>(&source))
        addons().asyncLoadImage(*path, guarded(this, finish));
    else if (const auto* image = std::get_if<platform::Picture>(&source))
        finish(*image);
    else
        finish(std::nullopt);
}

void Preroll::iniPrerollMain(const platform::Picture& image) {
    const engine::Rect& resolution = addons().resolution;
    if (image.width() != resolution.width || image.height() != resolution.height) {
        logSystem("Preroll screen has difference resolution by game's resolution");
    }
    // For a 1024 x 768 image in an 1136 x 640 area, the ratios are 1.109 and 0.833. Fitting inside
    // takes 0.833, giving a width of 853; filling takes 1.109, giving a height of 852.
    const double across = _area.width / image.width();
    const double down = _area.height / image.height();
    const double scale = _fitsInside ? std::min(across, down) : std::max(across, down);
    // Half the overhang, negated, centres the image. When filling, the 212 extra units of height
    // shift it up by 106; when fitting, the overhang is negative and the shift moves it inwards.
    const engine::Point overhang{image.width() * scale - _area.width, image.height() * scale - _area.height};
    _picture = showCutOut(image, scale, overhang * -0.5, _area);
    iniProgress();
}

// Only one pair of bands is covered, side bands first, and both are taken to be as wide as the
// area's offset. An area that starts at 0, 0 gets no border.
void Preroll::iniPrerollBorder(const platform::Picture& image) {
    // The border's two ends lie against the opposite sides of the picture, as if it were tiled.
    if (_area.x > 0) {
        const double scale = _area.height / image.height();
        showCutOut(image, scale, {}, {_area.right(), 0, _area.x, _area.height});
        // The shift lines the image's right end up with the picture's left edge: a scaled width of
        // 300 and a band of 100 give -200, so the last 100 units show.
        showCutOut(image, scale, {_area.x - image.width() * scale, 0}, {0, 0, _area.x, _area.height});
    } else if (_area.y > 0) {
        const double scale = _area.width / image.width();
        showCutOut(image, scale, {}, {0, _area.bottom(), _area.width, _area.y});
        showCutOut(image, scale, {0, _area.y - image.height() * scale}, {0, 0, _area.width, _area.y});
    }
}

void Preroll::iniProgress() {
    auto& manager = MorvaneGameFrameworkDepositaryManager::instance();
    _progressArt = Definitions::getInstance().create("AssetFirstPreroll");
    _barHandle = std::make_shared<engine::Sprite>();
    _barHandle->x = _progressArt->getChildByName("begun")->x;

    const platform::Size window = engine::host().window().drawableSize();
    _progress =
        engine::Window::getInstance().overlay().addNew<engine::Image>(manager.getTextureByDisplayObject(*_progressArt));
    // The bar stays hidden when the manager reports an amount of zero.
    _progress->visible = manager.amount() > 0;
    // Fits the art between the two margins: a window 1024 wide gives 1004 / 724, about 1.39. This
    // comes before the position, which depends on the resulting height.
    _progress->setScale((window.width - 2 * PROGRESS_MARGIN) / PROGRESS_ART_WIDTH);
    _progress->setPosition({PROGRESS_MARGIN, window.height - _progress->height() - PROGRESS_MARGIN});
    manager.addEventListener(manager.DEPOSITARY_PROGRESS, this, &Preroll::handlerDepositaryProgress);
}

void Preroll::clearProgress() {
    if (_progress) std::exchange(_progress, nullptr)->removeFromParent(true);
    _barHandle = nullptr;
    _progressArt = nullptr;
}

void Preroll::handlerDepositaryProgress(const ProgressEvent& event) {
    logSystem(event.progress);
    const VectorElement& bar = *_progressArt->getChildByName("begun");
    const double width = bar.boundsUnder(bar.transform(), Strokes::Included).width;
    // Slides the bar in from the left: with a width of 700, progress 0.25 puts x at 4 - 525 =
    // -521, and progress 1 puts it at 4.
    engine::Tweener::addTween(*_barHandle, {{engine::Prop::x, FULL_BAR_X - width * (1 - event.progress)}},
                              {.time = PROGRESS_SLIDE_SECONDS, .onUpdate = [this] { redrawProgress(); }});
}

// Moving the bar in the art does not change the image on screen, so the texture is requested anew
// on each tween update.
void Preroll::redrawProgress() {
    _progressArt->getChildByName("begun")->x = _barHandle->x;
    attempt("Error preroll", [this] {
        _progress->setTexture(
            MorvaneGameFrameworkDepositaryManager::instance().getTextureByDisplayObject(*_progressArt));
    });
}

} // namespace framework
