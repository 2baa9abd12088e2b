/*
 * Compares drawing a stage full of moving sprites with drawing the same quads from a mesh already
 * on the GPU. The host has to be started and the engine launched before the stage is filled.
 */
#include "bench/Benchmarks.h"
#include "bench/Measure.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "platform/headless/HeadlessHost.h"

namespace bench {

void sprites() {
    constexpr int COUNT = 2000;
    constexpr double SIDE = 32;
    constexpr double WIDTH = 1024;
    constexpr double HEIGHT = 768;

    platform::HeadlessHost host({.graphics = true});
    host.start([](platform::Host& given) { return std::make_unique<engine::Application>(given); });
    engine::Engine::getInstance().launch();
    host.frames();

    // One atlas holds both pictures, so the mesh to compare with is a single draw call.
    const auto atlas =
        engine::Texture::fromPicture({{1024, 1024}, platform::Bytes(std::size_t{1024} * 1024 * 4, 0xC0)});
    // Lies just below the background's part of the atlas, in rows 768 to 799.
    const auto picture = atlas->subTexture({0, HEIGHT, SIDE, SIDE});
    engine::Stage& stage = engine::Engine::getInstance().stage();
    stage.addNew<engine::Image>(atlas->subTexture({0, 0, WIDTH, HEIGHT}));
    std::vector<std::shared_ptr<engine::Image>> movers(COUNT);
    for (auto& mover : movers) {
        mover = stage.addNew<engine::Image>(picture);
        mover->setPosition({engine::random() * (WIDTH - SIDE), engine::random() * (HEIGHT - SIDE)});
    }

    // Moves the sprites before each round, outside the timed part.
    const DrawTimes times = timeDrawing([&] {
        // Wraps at 992, so a sprite stays within the width: 991 + 1.7 becomes 0.7.
        for (const auto& mover : movers)
            mover->x = std::fmod(mover->x + 1.7, WIDTH - SIDE);
    });
    report("2,000 moving sprites, against one prebuilt mesh", times.whole / times.prebuilt, 1.15, "times");
}

} // namespace bench
