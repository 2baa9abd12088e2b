/*
 * Turns samples into figures, prints them against their budgets, and times the drawing of the
 * current stage in two ways. timeDrawing needs a running engine with graphics.
 */
#include "bench/Measure.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "platform/Host.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace bench {

double percentile(std::vector<double> samples, double share) {
    // Rounds down to a whole index: 200 samples and a share of 0.5 give 99.5, so index 99. There
    // must be at least one sample, as size() - 1 would wrap on none.
    const auto chosen = samples.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), chosen, samples.end());
    return *chosen;
}

void report(std::string_view figure, double value, double budget, std::string_view unit) {
    std::printf("%-68s %8.3f %-5s  at most %g%s\n", std::string(figure).c_str(), value, std::string(unit).c_str(),
                budget, value > budget ? "  OVER" : "");
    std::fflush(stdout);
}

DrawTimes timeDrawing(const std::function<void()>& change) {
    constexpr int ROUNDS = 200;
    const engine::Engine& engine = engine::Engine::getInstance();
    engine::Renderer& renderer = engine::Renderer::getInstance();
    const auto timeFrame = [&](const auto& paint) {
        // Lets earlier GPU work finish first, or it would be charged to this frame.
        glFinish();
        return millisecondsOf([&] {
            renderer.beginFrame(engine::host().window().drawableSize(), engine.stage().color);
            paint();
            glFinish();
        });
    };

    std::vector<double> whole;
    std::vector<double> prebuilt;
    engine::DrawList mesh;
    for (int round = 0; round < ROUNDS; ++round) {
        change();
        whole.push_back(timeFrame([&] { renderer.draw(engine.stage(), engine.stageToWindow(), engine.viewPort); }));

        // Built and uploaded outside the timed part, from the stage as it was just drawn.
        mesh.begin(engine.viewPort, engine.stageToWindow().d);
        engine.stage().draw(mesh, {engine.stageToWindow()});
        renderer.upload(mesh);
        prebuilt.push_back(timeFrame([&] { renderer.submit(mesh); }));
    }
    return {percentile(whole, 0.5), percentile(prebuilt, 0.5)};
}

} // namespace bench
