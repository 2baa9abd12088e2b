/*
 * Plays two embedded tones through the mixer and judges the result by the mixed samples, the
 * completion callbacks and the host's log. Listener ties the parts together: it attaches itself to
 * a headless host, loads a packed library and updates the mixer on every frame. Sound therefore
 * advances only while a test lets the host's frames pass. The library tests feed packed bytes
 * straight to the parser or play a sound whose data is broken.
 */
#include "engine/audio/Sound.h"

#include "embedded/tones.h"
#include "engine/audio/SoundChannel.h"
#include "engine/audio/SoundMixer.h"
#include "platform/headless/HeadlessHost.h"

#include <gmock/gmock.h>

#include <cmath>

namespace engine {
namespace {

using platform::Bytes;
using platform::FRAME_TIME;

/// Half a second of mono and ten seconds of stereo, both at half of full scale.
Bytes toneLibrary() {
    return SoundLibrary::pack({{"drone", platform::toBytes(embedded::tones("drone.ogg"))},
                               {"beep", platform::toBytes(embedded::tones("beep.ogg"))}});
}

struct Listener : platform::Application {
    struct Peaks {
        float left = 0;
        float right = 0;
    };

    explicit Listener(bool device, const Bytes& library = toneLibrary()) : host({.mixSound = device}) {
        host.attach(*this);
        // A library that fails to parse makes value() throw, so no test goes on with an empty
        // mixer.
        mixer.add(SoundLibrary::parse(library).value());
    }

    void frame(double) override { mixer.update(); }

    /// Lets one frame pass first, in which the device smooths a change.
    Peaks listen(int frames = 2) {
        host.frames();
        // Discards what was mixed so far, so the peaks describe only the frames that follow.
        host.takeMixedSound();
        host.frames(frames);
        const std::vector<float> mix = host.takeMixedSound();
        Peaks peaks;
        // Left and right samples alternate, hence the step of two. The largest magnitude of each
        // side is kept.
        for (std::size_t at = 0; at < mix.size(); at += 2)
            peaks = {std::max(peaks.left, std::abs(mix[at])), std::max(peaks.right, std::abs(mix[at + 1]))};
        return peaks;
    }

    // Must stay above the mixer, which is constructed from it and has to be destroyed first.
    platform::HeadlessHost host;
    SoundMixer mixer{host};
};

TEST(Sound, VolumePanAndStopAreHeard) {
    Listener listener(true);
    listener.host.frames();
    // The tone lasts half a second, so many loops keep it sounding through all the measurements.
    const auto channel = listener.mixer.find("beep")->play(1000);
    const auto full = listener.listen();
    EXPECT_GT(full.left, 0.25);
    EXPECT_NEAR(full.left, full.right, 0.01);

    channel->setVolume(0.5);
    EXPECT_NEAR(listener.listen().left, full.left / 2, 0.02);
    channel->setPan(-1);
    const auto panned = listener.listen();
    // Even at full left pan the right side need not be silent, only less than a quarter as loud.
    EXPECT_GT(panned.left, 4 * panned.right);

    // Set just before stop(), so a completion reported by stopping would fail the test.
    channel->onComplete = [] { ADD_FAILURE() << "a stopped channel completed"; };
    channel->stop();
    EXPECT_EQ(listener.listen().left, 0);
}

TEST(Sound, CompletesOnceAfterItsLoopsWithOrWithoutADevice) {
    for (const bool device : {true, false}) {
        for (const int loops : {0, 3}) {
            Listener listener(device);
            listener.host.frames();
            const double start = listener.host.clock().now();
            std::vector<double> completions;
            // The callback is attached after play() has returned, so completion may not be
            // reported inside that call.
            listener.mixer.find("beep")->play(loops)->onComplete = [&] {
                completions.push_back(listener.host.clock().now() - start);
            };
            listener.host.wait(3);
            // One matcher in ElementsAre demands exactly one completion. The number of loops is
            // the total of plays: 3 * 0.5 s = 1.5 s, while 0 still plays once and ends at 0.5 s.
            // The time may be off by one frame.
            EXPECT_THAT(completions, testing::ElementsAre(testing::DoubleNear(loops ? 1.5 : 0.5, FRAME_TIME)))
                << "device " << device << ", loops " << loops;
        }
    }
}

TEST(Sound, ALongSoundIsDecodedOverSeveralFramesAndThenHeard) {
    Listener listener(true);
    listener.mixer.find("drone")->play();
    // listen() lets three frames pass, which is too few to decode the long sound: the channel
    // exists already but is silent.
    EXPECT_EQ(listener.listen().left, 0);
    EXPECT_TRUE(listener.mixer.isDecoding());

    listener.host.frames(8);
    EXPECT_FALSE(listener.mixer.isDecoding());
    EXPECT_GT(listener.listen().left, 0.25);
}

TEST(Sound, ChannelsRunOutAndComeBack) {
    Listener listener(false);
    const auto beep = listener.mixer.find("beep");
    const auto first = beep->play();
    // Starts at 1 because "first" already holds a channel.
    for (std::size_t i = 1; i < SoundMixer::MAX_CHANNELS; ++i)
        ASSERT_TRUE(beep->play());
    EXPECT_FALSE(beep->play());
    first->stop();
    // No frame passes in between, so stop() has to free the channel at once.
    EXPECT_TRUE(beep->play());
}

TEST(SoundLibrary, ADamagedFileIsRefused) {
    const Bytes whole = toneLibrary();
    const Bytes cutShort(whole.begin(), whole.end() - 1);
    // In turn: an empty file, one that lacks its last byte, a length too large for any integer
    // type, and a well-formed library whose entry is not audio. The printed size tells which one
    // failed.
    for (const Bytes& file : {Bytes(), cutShort, platform::toBytes("library 1\nsound a 99999999999999999999999\n"),
                              SoundLibrary::pack({{"text", Bytes(100, 'x')}})})
        EXPECT_FALSE(SoundLibrary::parse(file)) << file.size();
}

TEST(SoundLibrary, ASoundDamagedInsideIsSilentAndLoggedAndStillCompletes) {
    Bytes beep = platform::toBytes(embedded::tones("beep.ogg"));
    // Overwrites bytes inside the sound and leaves its start intact. The library is still
    // accepted, and the damage shows only in decoding: one log line names the sound, nothing is
    // heard, and the channel still ends.
    std::fill_n(beep.begin() + 60, 200, 0);
    Listener listener(true, SoundLibrary::pack({{"beep", beep}}));
    const auto channel = listener.mixer.find("beep")->play();
    EXPECT_EQ(listener.listen(20).left, 0);
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_THAT(listener.host.logLines(), testing::ElementsAre(testing::HasSubstr("beep")));
}

} // namespace
} // namespace engine
