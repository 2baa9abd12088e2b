/*
 * Builds a test picture from the engine's parts, among them images, texts, tweens, particles and a
 * copy of the stage. The constructor launches the engine, the creation of the drawing context
 * triggers buildScene(), and frame() advances the scene by equal steps until FRAMES is reached,
 * then leaves it standing. Atlas and font describe the same generated picture of balls, so their
 * coordinates must match its layout.
 */
#include "EngineScene.h"

#include "engine/Window.h"
#include "engine/core/Numbers.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureAtlas.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/tween/Tweener.h"
#include "platform/Host.h"
#include "platform/Services.h"

#include <pugixml.hpp>

namespace test {
namespace {

using namespace engine;

// Three roots in one text, which pugixml accepts. Trimmed is a 32 by 32 piece placed at (8, 16) in
// a 48 by 48 frame. The kerning applies to an a followed by a b: in "baab" only the last pair
// moves together, from 34 to 34 - 16 = 18.
constexpr const char* DESCRIPTIONS = R"(
<atlas>
  <SubTexture name="Ball0" x="0" y="0" width="32" height="32"/>
  <SubTexture name="Ball1" x="32" y="0" width="32" height="32"/>
  <SubTexture name="Ball2" x="64" y="0" width="32" height="32"/>
  <SubTexture name="Trimmed" x="96" y="0" width="32" height="32" frameX="-8" frameY="-16" frameWidth="48" frameHeight="48"/>
</atlas>
<font>
  <info face="Balls" size="32"/><common lineHeight="32" base="32"/>
  <chars><char id="97" width="32" height="32" xadvance="34"/><char id="98" x="32" width="32" height="32" xadvance="34"/></chars>
  <kernings><kerning first="97" second="98" amount="-16"/></kernings>
</font>
<emitter>
  <maxParticles value="14"/><lifeSpan value="0.6"/><speed value="380"/><angle value="-50"/><gravity y="900"/>
  <startSize value="10"/><endSize value="40"/><endColor green="0.3" alpha="0.2"/>
</emitter>)";

/// Four shaded balls in a row: red, green, blue and yellow.
platform::Picture ballsPicture() {
    constexpr int SIDE = 32;
    constexpr std::array<std::array<int, 3>, 4> COLORS{{{240, 70, 50}, {90, 210, 70}, {70, 130, 250}, {250, 210, 60}}};
    platform::Bytes pixels;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < 4 * SIDE; ++x) {
            // The middle of a 32 pixel cell is 15.5. Up to a distance of 14 the ball is opaque, at
            // 14.4 alpha is 0.6, and from 15 on it is 0, which smooths the edge.
            const double alpha = std::clamp(15 - std::hypot(x % SIDE - 15.5, y - 15.5), 0.0, 1.0);
            // Darkens towards the lower right. The colour is multiplied by alpha beforehand, so
            // fully transparent pixels are 0 throughout.
            const double light = alpha * (1 - (x % SIDE + y) / 100.0);
            for (const int channel : COLORS.at(x / SIDE))
                pixels.push_back(static_cast<std::uint8_t>(channel * light));
            pixels.push_back(static_cast<std::uint8_t>(255 * alpha));
        }
    }
    return {{4 * SIDE, SIDE}, std::move(pixels)};
}

template <class T, class... Arguments>
T& put(DisplayObjectContainer& parent, Point position, Arguments&&... arguments) {
    const auto object = parent.addNew<T>(std::forward<Arguments>(arguments)...);
    object->setPosition(position);
    return *object;
}

void addPictures(Stage& stage, const TextureAtlas& atlas, const platform::Picture& balls) {
    put<Image>(stage, {20, 20}, atlas.texture());
    put<Image>(stage, {170, 20}, Texture::fromPicture(balls, 0.5)).alpha = 0.6;
    // The quad has the size of Trimmed's frame, so the ball over it should cover x 458 to 490 and
    // y 36 to 68.
    put<Quad>(stage, {450, 20}, 48, 48, 0x8F5B2E);
    put<Image>(stage, {450, 20}, atlas.getTexture("Trimmed"));
    juggler().add(put<MovieClip>(stage, {520, 20}, atlas.getTextures("Ball"), 31));
    put<Button>(stage, {580, 20}, atlas.getTexture("Ball1"), "Go", atlas.getTexture("Ball0")).setScale(2);

    auto& turned = put<Sprite>(stage, {800, 30});
    turned.rotation = -0.4;
    turned.scaleX = -1;
    put<Image>(turned, {}, atlas.texture());

    auto& grey = put<Sprite>(stage, {850, 20});
    // Each row weighs red, green, blue and alpha and adds an offset. A colour of 240, 70, 50
    // becomes 72 + 42 + 5 = 119 in red and green, and 149 in blue because of the 30.
    grey.setFilter({.3, .6, .1, 0, 0, /**/ .3, .6, .1, 0, 0, /**/ .3, .6, .1, 0, 30, /**/ 0, 0, 0, 1, 0});
    put<Image>(grey, {}, atlas.texture());
}

void addTexts(Stage& stage) {
    const std::string storybook = "MorrisModernC Regular";
    // The quads behind the fields show their borders, against which wrapping and alignment can be
    // judged.
    put<Quad>(stage, {20, 130}, 300, 110, 0xC98F4E);
    put<TextField>(stage, {20, 130}, 300, 110, "Centred, wrapped and shadowed", storybook, 30, 0xFFFFFF).shadow =
        DropShadow{};
    put<Quad>(stage, {340, 130}, 160, 40, 0x55331B);
    put<TextField>(stage, {340, 130}, 160, 40, "Shrunk until it fits", storybook, 60, 0xFFE27A).setAutoScale(true);
    put<TextField>(stage, {340, 180}, 160, 20, "13 px: +15 $ 1/8", storybook, 13, 0xFFFFCC).hAlign = HAlign::left;
    put<TextField>(stage, {340, 210}, 160, 30, "Arial, größer", "Arial", 18, 0xFFFFFF, true).hAlign = HAlign::right;
    put<TextField>(stage, {520, 130}, 200, 60, "baab", "Balls", 32, 0xFFFFFF);
}

void addTweens(Stage& stage, const TexturePtr& ball) {
    using enum Transition;
    double y = 280;
    for (const Transition transition : {linear, easeIn, easeInBack, easeOutBack, easeOutElastic, easeOutSine}) {
        Tweener::addTween(put<Image>(stage, {100, y += 40}, ball), {{Prop::x, 500}},
                          {.time = 1.2, .transition = transition});
    }
    // Start and end share the same y, so it is the bezier point at y 500 that lifts the ball on
    // its way. The 40 counts frames, not seconds.
    Tweener::addTween(put<Image>(stage, {100, 700}, ball), {{Prop::x, 500}, {Prop::y, 700}, {Prop::scaleX, 3}},
                      {.time = 40, .useFrames = true, .bezier = {{300, 500}}});
}

void buildScene() {
    pugi::xml_document descriptions;
    descriptions.load_string(DESCRIPTIONS);
    const platform::Picture balls = ballsPicture();
    const TextureAtlas atlas(Texture::fromPicture(balls), descriptions.child("atlas"));
    // Must be registered before addTexts(), which writes one field in this font.
    registerFont("Balls", std::make_shared<BitmapFont>(atlas.texture(), descriptions.child("font")));

    Engine& engine = Engine::getInstance();
    Stage& stage = engine.stage();
    stage.color = 0x36503A;
    addPictures(stage, atlas, balls);
    addTexts(stage);
    addTweens(stage, atlas.getTexture("Ball2"));

    auto& fountain = put<ParticleSystem>(stage, {740, 400}, descriptions.child("emitter"), atlas.getTexture("Trimmed"));
    juggler().add(fountain);
    fountain.start();

    // Drawn when the rest is in place, so the copy shows neither itself nor the bar added below.
    // Without a picture the copy is left out.
    if (const auto picture = engine.drawToPicture()) {
        auto& copy = put<Image>(stage, {600, 460}, Texture::fromPicture(*picture));
        copy.setScale(0.375);
        copy.color = 0xFFD0A0;
    }
    put<Quad>(Window::getInstance().overlay(), {0, 750}, 1024, 18, 0xF2B226);
    engine.start();
}

} // namespace

EngineScene::EngineScene(platform::Host& host) : Application(host) {
    Engine& engine = Engine::getInstance();
    // A restored context is announced too, and must bring the same scene back.
    engine.addEventListener(CONTEXT_CREATE, &engine, [] {
        // buildScene() ends by starting the engine, so this test fails for a further context and
        // nothing is added twice.
        if (!Engine::getInstance().isStarted()) buildScene();
    });
    // The listener must be in place by now, or the first context would go unnoticed.
    engine.launch();
    if (host.services().page) host.services().page->hideLoadingBar();
}

void EngineScene::frame(double /*step*/) {
    // Ignores the real step, so the scene does not depend on how fast the frames come.
    if (_frame < FRAMES) Application::frame(platform::FRAME_TIME);
    // The count runs on past FRAMES, so this is logged once.
    if (++_frame == FRAMES) engine::host().log("The scene stands still");
}

} // namespace test
