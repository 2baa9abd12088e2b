#pragma once

#include "game/model/data/SoundIDS.h"

#include <string>

namespace game {

/// Plays one looping track at a time; at a change the old track fades out while the new one fades in.
class Music {
public:
    /// What the switches set, for the music and the effects alike.
    static constexpr double SWITCHED_ON_VOLUME = 0.5;

    /// Makes the track the current one. Asking for the current track changes nothing.
    static void play(SoundId id);
    /// The track last asked for, whether or not it plays.
    static std::string& activeMusic();
    /// Starts the current track unless it plays: it may have been asked for before the library was there.
    static void startActiveMusic();

    /// Takes effect at once, also in the middle of a fade.
    static void setVolume(double volume);
    static double getVolume();
    /// Fades every track out.
    static void stopAll();
    /// Switches the music off for a pause, and on again after it if it was on.
    static void checkVolForPause(bool pause);

    /// While this is off, tracks are remembered but not played.
    static bool active();
    static void setActive(bool active);
};

} // namespace game
