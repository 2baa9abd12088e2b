/*
 * Exercises the depositary manager's queue and the kinds of depositary that can be put in it.
 * Types are queued with add(), are made one after another as frames pass, and can then be searched
 * by depositary name and asset name through the manager. The other tests follow the crash mark
 * from one launch to the next, which works because a new start keeps the host's stores, and use
 * media and particle depositaries directly.
 */
#include "embedded/tones.h"
#include "engine/audio/SoundMixer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Font.h"
#include "framework/depositary/MorvaneGameFrameworkAbstractFontDepositary.h"
#include "framework/depositary/MorvaneGameFrameworkDepositaryManager.h"
#include "framework/depositary/TestDepositaries.h"

namespace framework {
namespace {

MorvaneGameFrameworkDepositaryManager& manager() {
    return MorvaneGameFrameworkDepositaryManager::instance();
}

// Shares one region name with Orcs under a different width, which shows whose texture was
// returned.
struct Knights : TestAtlases {
    Knights() : TestAtlases({regions({{"Shared", 1}, {"Knight", 3}})}, {plain({4, 4})}, {}, "knights") {}
};

struct Orcs : TestAtlases {
    Orcs() : TestAtlases({regions({{"Shared", 2}})}, {plain({4, 4})}, {}, "orcs") {}
};

struct Noises : MorvaneGameFrameworkAbstractMediaDepositary {
    explicit Noises(std::string address = "noises")
        : MorvaneGameFrameworkAbstractMediaDepositary("noises", {}, std::move(address)) {}
};

// The description says 10 particles and the default overrides say 20, so the count tells which of
// them was applied.
struct Smoke : MorvaneGameFrameworkAbstractParticleDepositary {
    Smoke()
        : MorvaneGameFrameworkAbstractParticleDepositary(
              "smoke", "<smoke><maxParticles value='10'/><duration value='0.2'/><lifeSpan value='0.1'/></smoke>",
              plain({2, 2}), {{"maxParticles", "20"}}) {}
};

struct Runes : MorvaneGameFrameworkAbstractFontDepositary {
    Runes()
        : MorvaneGameFrameworkAbstractFontDepositary(
              "<font><info face='Runes' size='16'/><common lineHeight='20' base='15'/></font>", plain({2, 2})) {}
};

// Must run before Noises is made, or its load finds no file.
void serveNoises(FrameworkRun& run) {
    run.host.setFile("noises", engine::SoundLibrary::pack({{"beep", platform::toBytes(embedded::tones("beep.ogg"))}}));
}

TEST(DepositaryManager, MakesItsQueueInTurnAndThenSearchesIt) {
    FrameworkRun run;
    serveNoises(run);
    run.start();
    std::vector<double> progress;
    manager().addEventListener(manager().DEPOSITARY_PROGRESS, &run.listener,
                               [&](const ProgressEvent& event) { progress.push_back(event.progress); });
    run.hear(manager(), {manager().DEPOSITARY_READY});
    manager().add<Knights>();
    manager().add<Runes>();
    manager().add<Noises>();
    manager().add<Smoke>();
    manager().add<Orcs>();

    // Noises is third of five, so holding its file stops progress at 2 / 5 = 0.4 and the later two
    // have to wait.
    run.host.holdFile("noises");
    run.settle();
    EXPECT_THAT(progress, ElementsAre(0, 0.2, 0.4));
    run.host.releaseFile("noises");
    run.settle();
    EXPECT_THAT(progress, ElementsAre(0, 0.2, 0.4, 0.6, 0.8, 1));
    EXPECT_THAT(run.events, ElementsAre("depositary_ready"));
    EXPECT_EQ(manager().amount(), 5U);

    // An empty name searches in queue order, so Knights answers before Orcs. A known name is asked
    // first, and when it is unknown or lacks the asset, as with elves and Kni, the others are
    // searched.
    EXPECT_EQ(manager().getTexture("", "Shared")->width(), 1);
    EXPECT_EQ(manager().getTexture("orcs", "Shared")->width(), 2);
    EXPECT_EQ(manager().getTexture("elves", "Knight")->width(), 3);
    EXPECT_EQ(manager().getTexture("orcs", "Absent"), nullptr);
    EXPECT_THAT(widthsOf(manager().getTextures("orcs", "Kni")), ElementsAre(3));
    // No atlas here has such a region; the two pictures come from the symbol of that name.
    EXPECT_THAT(widthsOf(manager().getTextures("", "AssetCloseButton")), ElementsAre(64, 64));
    EXPECT_EQ(manager().getAtlasses("orcs").size(), 1U);
    EXPECT_THAT(manager().getAtlasses("noises"), IsEmpty());
    EXPECT_NE(manager().getMedia("", "beep"), nullptr);
    EXPECT_NE(manager().getParticle("smoke"), nullptr);
    // Particles are not searched for elsewhere: orcs exists but is no particle depositary.
    EXPECT_EQ(manager().getParticle("orcs"), nullptr);
    EXPECT_EQ(
        manager().getTextureByVirtualDisplayObject(*manager().getVirtualDisplayObjectByName("AssetItem"))->width(),
        156);
    EXPECT_TRUE(engine::hasFont("Runes"));
}

// The first run ends without a finished queue, which the next launch takes for a crash. The second
// pass follows a run that did finish, and the scale must still be 0.5.
TEST(CrashMark, ALaunchThatNeverFinishedLoadingHalvesAndroidsAssetsForGood) {
    FrameworkRun run(Edition::Android);
    run.start();
    EXPECT_EQ(addons().getScale(), 1);
    for (int launch = 0; launch < 2; ++launch) {
        run.start();
        EXPECT_EQ(addons().getScale(), 0.5);
        manager().finishLoading();
    }
}

// The second pass follows a launch that finished no queue, and yet it is not taken for a crash.
TEST(CrashMark, OneFinishedQueueClearsTheDeviceForGood) {
    FrameworkRun run(Edition::Android);
    run.start();
    manager().add<Runes>();
    run.settle();
    for (int launch = 0; launch < 2; ++launch) {
        run.start();
        EXPECT_FALSE(manager().isCrashed());
    }
}

TEST(MediaDepositary, ItsSoundsAreFoundEverywhereOnceLoaded) {
    FrameworkRun run;
    serveNoises(run);
    run.serve("damaged", "ZSND?");
    run.start();
    const Noises noises;
    const Noises absent("absent");
    const Noises damaged("damaged");
    // With no address there is nothing to load, so it is complete at once.
    EXPECT_TRUE(Noises("").completed());
    EXPECT_EQ(noises.getMedia("beep"), nullptr);

    run.settle();
    EXPECT_TRUE(noises.completed());
    EXPECT_FALSE(absent.completed());
    EXPECT_FALSE(damaged.completed());
    // Loaded sounds also join the engine's shared library, where they are found without the
    // depositary.
    EXPECT_NE(engine::sounds().find("beep"), nullptr);
    EXPECT_EQ(noises.getMedia("boop"), nullptr);
}

TEST(ParticleDepositary, OverridesReplaceTheDefaultsForOneSystem) {
    FrameworkRun run;
    run.start();
    const Smoke smoke;
    // Overrides given here take the place of the default ones and are not merged with them: none
    // at all gives the description's 10. Unknown names are ignored.
    EXPECT_EQ(smoke.getParticle(ParticleOverrides{{"maxParticles", "30"}, {"unknown", "1"}})->maxNumParticles(), 30);
    EXPECT_EQ(smoke.getParticle()->maxNumParticles(), 20);
    EXPECT_EQ(smoke.getParticle(ParticleOverrides{})->maxNumParticles(), 10);

    // Both systems run out, after a duration of 0.2 and a life span of 0.1 seconds. Only the
    // self-disposing one then leaves the stage and the juggler.
    for (const bool selfDisposal : {true, false}) {
        const auto system = smoke.getParticle({}, selfDisposal);
        system->name = selfDisposal ? "goes" : "stays";
        system->start();
        engine::juggler().add(*system);
        run.stage().addChild(system);
    }
    run.settle();
    ASSERT_EQ(run.stage().numChildren(), 1);
    EXPECT_EQ(run.stage().getChildAt(0)->name, "stays");
    EXPECT_EQ(engine::juggler().size(), 1U);
}

} // namespace
} // namespace framework
