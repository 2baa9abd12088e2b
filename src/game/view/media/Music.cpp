/*
 * Keeps one current music track and cross-fades to the next. The static methods work on one shared
 * Tracks, which holds the name asked for apart from the channel that plays it, so a track is
 * remembered even while it is missing from the library or the music is inactive. play() moves the
 * old channel to the fading list, records the new name and starts it; a single timer then steps
 * the fades.
 */
#include "game/view/media/Music.h"

#include "engine/Runtime.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundChannel.h"
#include "engine/audio/SoundMixer.h"
#include "engine/core/Timer.h"
#include "engine/core/Trace.h"
#include "game/model/data/Global.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace game {
namespace {

class Tracks : public engine::Singleton<Tracks> {
public:
    bool isCurrentPlaying() const { return _current && _current->isPlaying(); }

    void startCurrent() {
        const auto sound = engine::sounds().find(activeMusic);
        if (!sound) return engine::trace("No music in the sound library under", activeMusic);
        _current = sound->play(LOOPS, 0);
        // stepFades() uses `_current` unchecked while this flag is set, so the flag may be true
        // only with a channel.
        _isFadingIn = _current != nullptr;
        startFading();
    }

    // A fade belongs to a playing, not to its track: one that is asked for again while it fades out starts afresh.
    void fadeCurrentOut() {
        if (_current) _fadingOut.push_back(std::exchange(_current, nullptr));
        _isFadingIn = false;
        startFading();
    }

    double volume() const { return _volume; }
    void setVolume(double volume) {
        _volume = volume;
        if (_current) _current->setVolume(volume);
        for (const auto& channel : _fadingOut)
            channel->setVolume(volume);
    }

    std::string activeMusic;
    double volumeBeforePause = 0;
    bool active = true;

private:
    static constexpr int LOOPS = 1000;
    static constexpr double FADE_INTERVAL = 0.05;
    // At a volume of 0.5, fading in takes about 20 steps or one second, and fading out about 5
    // steps or a quarter of a second.
    static constexpr double FADE_IN_STEP = 0.025;
    static constexpr double FADE_OUT_STEP = 0.1;

    bool isFading() const { return _isFadingIn || !_fadingOut.empty(); }

    void startFading() {
        if (isFading() && !_fadeTimer.running()) _fadeTimer.repeat(FADE_INTERVAL, [this] { stepFades(); });
    }

    void stepFades() {
        // If setVolume() has already put the channel at its target, this step just ends the fade.
        if (_isFadingIn) {
            _current->setVolume(std::min(_current->volume() + FADE_IN_STEP, _volume));
            _isFadingIn = _current->volume() < _volume;
        }
        for (const auto& channel : _fadingOut) {
            channel->setVolume(std::max(channel->volume() - FADE_OUT_STEP, 0.0));
            if (channel->volume() == 0) channel->stop();
        }
        // This also drops channels that ended by themselves. It waits until the loop is over,
        // since erasing inside it would invalidate the iteration.
        std::erase_if(_fadingOut, [](const auto& channel) { return !channel->isPlaying(); });
        if (!isFading()) _fadeTimer.stop();
    }

    std::shared_ptr<engine::SoundChannel> _current;
    std::vector<std::shared_ptr<engine::SoundChannel>> _fadingOut;
    engine::Timer _fadeTimer;
    double _volume = Music::SWITCHED_ON_VOLUME;
    bool _isFadingIn = false;
};

} // namespace

void Music::play(SoundId id) {
    Tracks& tracks = Tracks::getInstance();
    if (id == tracks.activeMusic) return;
    // Has to come first: with the old channel still current and playing, startActiveMusic() would
    // start nothing.
    tracks.fadeCurrentOut();
    tracks.activeMusic = id;
    startActiveMusic();
}

std::string& Music::activeMusic() {
    return Tracks::getInstance().activeMusic;
}

void Music::startActiveMusic() {
    Tracks& tracks = Tracks::getInstance();
    if (tracks.active && !tracks.activeMusic.empty() && !tracks.isCurrentPlaying()) tracks.startCurrent();
}

void Music::setVolume(double volume) {
    Tracks::getInstance().setVolume(volume);
}

double Music::getVolume() {
    return Tracks::getInstance().volume();
}

void Music::stopAll() {
    Tracks::getInstance().fadeCurrentOut();
}

void Music::checkVolForPause(bool pause) {
    Tracks& tracks = Tracks::getInstance();
    if (pause) tracks.volumeBeforePause = tracks.volume();
    // Silence before the pause is stored as 0, so neither the pause nor the return from it touches
    // the volume or the flag.
    if (tracks.volumeBeforePause == 0) return;
    setVolume(pause ? 0 : tracks.volumeBeforePause);
    Global::musicOn() = !pause;
}

bool Music::active() {
    return Tracks::getInstance().active;
}

void Music::setActive(bool active) {
    // Setting the same state again does nothing. The name survives switching off, so switching on
    // starts the last track asked for.
    if (std::exchange(Tracks::getInstance().active, active) == active) return;
    if (active)
        startActiveMusic();
    else
        stopAll();
}

} // namespace game
