#pragma once

#include "game/model/data/SoundIDS.h"

#include <memory>

namespace engine {
class SoundChannel;
}

namespace game {

/// How an effect is played.
struct SoundOptions {
    static constexpr int ENDLESS = -1;

    /// How often in all; 0 is once, too.
    int loops = 0;
    double pan = 0;
    /// This effect's share of the effects volume, at most 1.
    double factor = 1;
};

/// Plays the sound effects, all at one volume. An id never sounds twice at once: playing it again cuts off its first
/// playing, which keeps a volley of twenty arrows as loud as one. An id that is not in the library is silent.
class SoundFX {
public:
    static void play(SoundId id, const SoundOptions& options = {});
    /// Plays one of the list, if it has any.
    static void play(const SoundList& ids, const SoundOptions& options = {});
    /// Null when nothing was started.
    static std::shared_ptr<engine::SoundChannel> playSingle(SoundId id, SoundOptions options = {});
    static void playRandom(const SoundList& ids, const SoundOptions& options = {});

    /// Also changes the effects that are sounding.
    static void setVolume(double volume);
    static double getVolume();
    static void removeSoundByID(SoundId id);
    static void setPanByID(SoundId id, double pan);
    static void setFactorByID(SoundId id, double factor);
    static void stopAll();
    /// Switches the effects off for a pause, and on again after it if they were on.
    static void checkVolForPause(bool pause);

    /// While this is off, nothing new plays.
    static bool active();
    static void setActive(bool active);
};

} // namespace game
