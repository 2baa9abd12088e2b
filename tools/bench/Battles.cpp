/*
 * Measures battles by replaying levels from the saves of a well-played campaign. A first pass
 * without graphics finds the frame with the most quads and the highest count of draw calls. The
 * level of that frame is then replayed to time rules and animation, and once more with graphics to
 * time its drawing. The frame is found again by its number alone, so replays have to run
 * identically.
 */
#include "bench/Benchmarks.h"
#include "bench/Measure.h"
#include "campaign/Campaign.h"
#include "engine/Engine.h"
#include "engine/render/DrawList.h"

#include <nlohmann/json.hpp>

namespace bench {
namespace {

struct Load {
    std::size_t quads = 0;
    std::size_t drawCalls = 0;
};

// Counts what the stage would send, without a renderer, so it also works in replays that have no
// graphics.
Load loadOfThisFrame(engine::DrawList& list) {
    const engine::Engine& engine = engine::Engine::getInstance();
    list.begin(engine.viewPort, 1);
    engine.stage().draw(list, {});
    return {list.quads().size(), list.batches().size()};
}

/// One level, played the same way every time.
struct Replay {
    // Points into the vector of saves, which has to outlive the replay.
    const campaign::Save* save = nullptr;
    int level = 0;

    /// `watch` hooks into the player before the level starts.
    void run(const std::function<void(playtest::Player&)>& watch, bool graphics = false) const {
        // No seed is given, so each replay starts from the same default one.
        campaign::playFromSave(*save, level, campaign::goodTactic(), {.host = {.graphics = graphics}}, watch);
    }
};

// The draw calls are a maximum of their own and may come from another frame or level than the
// quads.
struct Survey {
    Replay busiest;
    int busiestFrame = 0;
    std::size_t mostQuads = 0;
    std::size_t mostDrawCalls = 0;
};

/// The busiest frame is the one with the most to draw while the battle runs.
Survey surveyCampaign(const std::vector<campaign::Save>& saves) {
    Survey survey;
    engine::DrawList list;
    int level = 0;
    for (const campaign::Save& save : saves) {
        const Replay replay{&save, ++level};
        replay.run([&](playtest::Player& player) {
            player.onFrame = [&] {
                // Frames with another form, or with a component open over the battle, do not
                // count.
                if (playtest::formOnScreen() != "FormGame" || !playtest::openComponents().empty()) return;
                const Load load = loadOfThisFrame(list);
                // Raised before the quads are compared, because the assignment below carries it
                // over. After a frame of 500 quads in 12 calls, one of 400 quads in 15 calls
                // changes only this figure, to 15.
                survey.mostDrawCalls = std::max(survey.mostDrawCalls, load.drawCalls);
                if (load.quads > survey.mostQuads)
                    survey = {replay, player.host().frameCount(), load.quads, survey.mostDrawCalls};
            };
        });
    }
    return survey;
}

/// Each frame counts with the quickest of a few replays: other work on the machine only ever adds time.
std::vector<double> millisecondsOfEachFrame(const Replay& replay) {
    constexpr int REPLAYS = 3;
    std::vector<double> best;
    for (int i = 0; i < REPLAYS; ++i) {
        Stopwatch stopwatch;
        std::size_t frame = 0;
        replay.run([&](playtest::Player& player) {
            player.beforeFrame = [&] { stopwatch = {}; };
            player.onFrame = [&] {
                const double time = stopwatch.milliseconds();
                // The first replay fills the list and later ones lower it: times of 0.30, 0.22 and
                // 0.25 for one frame leave 0.22.
                if (frame == best.size()) best.push_back(time);
                best[frame] = std::min(best[frame], time);
                ++frame;
            };
        });
    }
    return best;
}

} // namespace

void battles() {
    const std::vector<campaign::Save> saves = campaign::playWell(1);
    const Survey survey = surveyCampaign(saves);
    const std::string level = " (level " + std::to_string(survey.busiest.level) + ")";
    report("rules and animation for a frame, 99th percentile" + level,
           percentile(millisecondsOfEachFrame(survey.busiest), 0.99), 0.3, "ms");
    report("draw calls, the most in any frame of any battle", static_cast<double>(survey.mostDrawCalls), 20, "");

    const auto timeBusiestFrame = [&](playtest::Player& player) {
        player.onFrame = [&] {
            if (player.host().frameCount() != survey.busiestFrame) return;
            // Nothing is changed between rounds, so the battle stands still while this one frame
            // is drawn again and again.
            const DrawTimes times = timeDrawing([] {});
            report("drawing the busiest frame, against its prebuilt mesh" + level, times.whole / times.prebuilt, 1.25,
                   "times");
        };
    };
    survey.busiest.run(timeBusiestFrame, /*graphics=*/true);
}

} // namespace bench
