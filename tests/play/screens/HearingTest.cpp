/*
 * Checks what a player would hear: Hearer gives the headless host a library of two plain tones,
 * and hear() measures how strong one of them is in the mixed output. The menu's music and the
 * sheep share a tone, so a test silences one of them to measure the other. Measuring runs frames,
 * so time passes with each reading. Some tests read state().sounds instead, which yields the
 * sounds started since it was last asked.
 */
#include "embedded/tones.h"
#include "engine/audio/SoundChannel.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Numbers.h"
#include "game/model/data/Global.h"
#include "game/view/media/Music.h"
#include "game/view/media/SoundFX.h"
#include "play/screens/Visitor.h"

#include <complex>
#include <set>

namespace test {
namespace {

using game::Music;
using game::SoundFX;
using namespace game::SoundIDS;
using testing::Contains;
using testing::ElementsAre;

constexpr const char* LIBRARY = "dep/snd/sounds.library";
constexpr double DRONE = 220;
constexpr double BEEP = 440;
// An amplitude below which a tone counts as not playing; it is also the tolerance when two
// readings should match.
constexpr double SILENT = 0.005;

/// Plays with a library of plain tones, which can be told apart in the mix: the menu's music and the sheep are a long
/// low drone, the battle's music and a few effects a short high beep.
struct Hearer : Visitor {
    Hearer() : Visitor(platform::HeadlessOptions{.mixSound = true}) {
        std::vector<engine::SoundLibrary::Entry> entries;
        for (const game::SoundId id : {MUSIC_MENU, SOUND_DECOR_SHEEP})
            entries.push_back({std::string(id), platform::toBytes(embedded::tones("drone.ogg"))});
        for (const game::SoundId id : {MUSIC_GAME, SOUND_CLICK, SOUND_BUY, SOUND_VICTORY, SOUND_DEFEAT})
            entries.push_back({std::string(id), platform::toBytes(embedded::tones("beep.ogg"))});
        host().setFile(LIBRARY, engine::SoundLibrary::pack(entries));
    }

    /// The amplitude of one tone in the left channel over the next few frames.
    double hear(double hertz) {
        frames();
        // Throws away what was mixed before, so that the reading covers only the three frames that
        // follow.
        host().takeMixedSound();
        frames(3);
        const std::vector<float> mix = host().takeMixedSound();
        const double radiansPerSample = 2 * engine::PI * hertz / platform::HeadlessHost::MIX_RATE;
        const std::size_t count = mix.size() / 2;
        std::complex<double> sum;
        for (std::size_t i = 0; i < count; ++i) {
            // The window fades both ends to 0, so a tone that does not fit a whole number of times
            // into the samples leaks little into the reading of the other. It averages 1 and so
            // leaves the amplitude as it is.
            const double window = 1 - std::cos(2 * engine::PI * static_cast<double>(i) / static_cast<double>(count));
            // The mix interleaves left and right, so index 2 * i is a left sample. Turning it by
            // the wanted frequency makes that tone add up while others cancel: a sine of amplitude
            // 0.3 over 1000 samples sums to about 150, and 2 * 150 / 1000 gives 0.3 again,
            // whatever its phase.
            sum += mix[2 * i] * window * std::polar(1.0, radiansPerSample * static_cast<double>(i));
        }
        return 2 * std::abs(sum) / static_cast<double>(count);
    }

    void settleOnMenu() {
        awaitForm("FormMenu");
        wait(1.5);
    }
};

TEST(Hearing, AChangeOfTrackFadesTheOldOneOutQuicklyAndTheNewOneInOverASecond) {
    Hearer player;
    player.settleOnMenu();
    const double menu = player.hear(DRONE);
    ASSERT_GT(menu, 0.1);

    Music::play(MUSIC_GAME);
    player.frames();
    // The bounds are relative to the settled music: a drone of 0.3 must now lie between 0.12 and
    // 0.27, neither cut off nor untouched.
    EXPECT_THAT(player.hear(DRONE), testing::AllOf(testing::Gt(0.4 * menu), testing::Lt(0.9 * menu)));
    const double early = player.hear(BEEP);
    player.wait(0.1);
    EXPECT_LT(player.hear(DRONE), SILENT);
    const double halfway = player.hear(BEEP);
    player.wait(0.5);
    const double full = player.hear(BEEP);

    // The last reading stands for full volume; if it is 0.3, the first must lie between 0.03 and
    // 0.09 and the middle one between 0.135 and 0.195.
    EXPECT_NEAR(early / full, 0.2, 0.1);
    EXPECT_NEAR(halfway / full, 0.55, 0.1);
}

TEST(Hearing, ATrackAskedForAgainWhileItFadesOutPlaysOnce) {
    Hearer player;
    player.settleOnMenu();
    const double menu = player.hear(DRONE);

    Music::play(MUSIC_GAME);
    player.frames(2);
    Music::play(MUSIC_MENU);
    player.wait(1.5);

    EXPECT_NEAR(player.hear(DRONE), menu, SILENT);
    EXPECT_LT(player.hear(BEEP), SILENT);
}

TEST(Hearing, TheMenusMusicStartsWhenALateLibraryArrives) {
    Hearer player;
    player.host().holdFile(LIBRARY);
    player.pickSlot();
    ASSERT_LT(player.hear(DRONE), SILENT);

    player.host().releaseFile(LIBRARY);
    player.wait(1.5);

    EXPECT_GT(player.hear(DRONE), 0.1);
}

TEST(Hearing, WithoutAUsableLibraryTheGameIsSilentAndSaysSoInTheLog) {
    for (const auto& file : {std::optional<platform::Bytes>(), std::optional(platform::toBytes("library 1\nsound"))}) {
        Visitor player;
        player.host().setFile(LIBRARY, file);
        player.pickSlot();
        player.startLevel(1);

        EXPECT_THAT(player.state().sounds, testing::IsEmpty());
        EXPECT_THAT(player.host().logLines(), Contains(testing::HasSubstr(LIBRARY)));
    }
}

TEST(Hearing, AnEffectPlayedAgainCutsOffItsFirstPlaying) {
    Hearer player;
    player.settleOnMenu();
    // The sheep shares the drone with the menu's music, which must be silent for the reading to be
    // the effect's alone.
    Music::setVolume(0);
    const auto first = SoundFX::playSingle(SOUND_DECOR_SHEEP, {.factor = 2});
    const double once = player.hear(DRONE);
    ASSERT_GT(once, 0.2);
    EXPECT_EQ(first->volume(), 1);

    SoundFX::play(SOUND_DECOR_SHEEP, {.factor = 0.25});

    // The factor of 2 was held to a volume of 1, so 0.25 yields a quarter of the first reading and
    // not an eighth.
    EXPECT_NEAR(player.hear(DRONE), once / 4, SILENT);
}

TEST(Hearing, AnEndlessEffectKeepsItsShareOfTheVolumeUntilAllAreStopped) {
    Hearer player;
    player.settleOnMenu();
    Music::setVolume(0);
    SoundFX::play(SOUND_BUY, {.loops = game::SoundOptions::ENDLESS});
    // The beep is short, so after this wait only a repeated one can still be heard.
    player.wait(3);
    const double full = player.hear(BEEP);
    ASSERT_GT(full, 0.1);

    SoundFX::setFactorByID(SOUND_BUY, 0.5);
    SoundFX::setVolume(0.5);
    // Factor and volume multiply: 0.5 * 0.5 leaves a quarter, so a reading of 0.4 falls to 0.1.
    EXPECT_NEAR(player.hear(BEEP), full / 4, SILENT);

    SoundFX::stopAll();
    EXPECT_LT(player.hear(BEEP), SILENT);
}

TEST(Hearing, AfterAPauseOnlyWhatWasSwitchedOnComesBack) {
    Hearer player;
    player.prepare("MediaSave", {{"sound", 0}, {"music", 0.5}});
    player.settleOnMenu();
    const double before = player.hear(DRONE);

    for (const bool pause : {true, false}) {
        Music::checkVolForPause(pause);
        SoundFX::checkVolForPause(pause);
        EXPECT_NEAR(player.hear(DRONE), pause ? 0 : before, SILENT);
        EXPECT_EQ(game::Global::musicOn(), !pause);
        EXPECT_FALSE(game::Global::soundOn());
    }
}

TEST(Hearing, EachSwitchMutesItsOwnSoundsAtOnce) {
    Hearer player;
    player.pickSlot();
    player.startLevel(1);
    SoundFX::play(SOUND_DECOR_SHEEP);
    ASSERT_GT(player.hear(DRONE), 0.1);

    player.press("ButtonSwitcher_Sound");
    EXPECT_LT(player.hear(DRONE), SILENT);
    EXPECT_GT(player.hear(BEEP), 0.05);

    player.press("ButtonSwitcher_Mute");
    EXPECT_LT(player.hear(BEEP), SILENT);

    player.press("ButtonSwitcher_Sound");
    EXPECT_GT(player.hear(DRONE), 0.1) << "the effect went on, silently";
}

TEST(Hearing, InactivePlayersStartNothingAndTheMusicComesBackWithTheTrackLastAskedFor) {
    Hearer player;
    player.settleOnMenu();

    Music::setActive(false);
    SoundFX::setActive(false);
    Music::play(MUSIC_GAME);
    SoundFX::play(SOUND_DECOR_SHEEP);
    player.wait(0.5);
    EXPECT_LT(player.hear(DRONE) + player.hear(BEEP), SILENT);

    // Only the music is made active again. It takes up the track asked for in the meantime, hence
    // the beep and not the menu's drone.
    Music::setActive(true);
    player.wait(1);
    EXPECT_GT(player.hear(BEEP), 0.05);
}

TEST(Hearing, AListPlaysOneOfItsSoundsAtATimeAndEachInTurn) {
    Hearer player;
    player.settleOnMenu();
    // Empties the record of sounds, so that the first round does not count the menu's music.
    player.state();

    std::set<std::string> heard;
    for (int play = 0; play < 30; ++play) {
        SoundFX::play(game::SoundList{SOUND_CLICK, SOUND_BUY, SOUND_VICTORY});
        SoundFX::play(game::SoundList{});
        player.frames();
        const auto sounds = player.state().sounds;
        // One sound a round shows that the list of three starts a single one and the empty list
        // none.
        ASSERT_EQ(sounds.size(), 1u);
        heard.insert(sounds.front());
    }
    // The set sorts by the text of the ids, so this order says nothing about the order of playing.
    EXPECT_THAT(heard, ElementsAre(SOUND_VICTORY, SOUND_CLICK, SOUND_BUY));
}

TEST(Hearing, TheScreensPlayTheirOwnSoundsAndKeepTheTrackThatPlays) {
    Hearer player;
    player.prepare("Slot1", Visitor::slotAt(1, 500));
    const auto sounds = [&] { return player.state().sounds; };

    player.pickSlot();
    EXPECT_THAT(sounds(), ElementsAre(MUSIC_MENU, SOUND_CLICK, SOUND_CLICK));
    player.go("Button_Upgrades", "FormUpgrades");
    player.tap(player.buyButton("UpgradeLine_lvlLife_TowerBase"));
    player.go("Button_Close", "FormMap");
    EXPECT_THAT(sounds(), ElementsAre(SOUND_CLICK, SOUND_BUY, SOUND_CLICK));
    player.startLevel(1);
    player.lose();
    EXPECT_THAT(sounds(), ElementsAre(SOUND_CLICK, MUSIC_GAME, SOUND_DEFEAT));
    player.go("Button_Restart", "FormGame");
    player.win();
    // MUSIC_GAME is missing here because it was still playing when the battle was restarted.
    EXPECT_THAT(sounds(), ElementsAre(SOUND_CLICK, MUSIC_MENU, SOUND_VICTORY));
}

} // namespace
} // namespace test
