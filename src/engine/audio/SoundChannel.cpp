/*
 * Plays one sound through a device voice, or by the clock alone when there is none. _beganAt stays
 * empty until the sound is decoded, and update() keeps trying begin() until then.
 */
#include "engine/audio/SoundChannel.h"

#include "engine/audio/Sound.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

SoundChannel::SoundChannel(std::shared_ptr<Sound> sound, int loops, double volume, double pan)
    : _sound(std::move(sound)), _loops(std::max(loops, 1)) {
    setVolume(volume);
    setPan(pan);
}

void SoundChannel::setVolume(double volume) {
    // The comparison also turns NaN into 0. A volume above 1 is remembered, but the voice gets at
    // most 1.
    _volume = volume > 0 ? volume : 0;
    if (_voice) _voice->setVolume(std::min(_volume, 1.0));
}

void SoundChannel::setPan(double pan) {
    _pan = std::isnan(pan) ? 0 : std::clamp(pan, -1.0, 1.0);
    if (_voice) _voice->setPan(_pan);
}

void SoundChannel::stop() {
    _playing = false;
    _voice.reset();
    // It may well own this channel.
    const auto dropped = std::exchange(onComplete, nullptr);
}

void SoundChannel::begin(double now) {
    if (!_sound->isDecoded()) return;
    _beganAt = now;
    if (_sound->_buffer) _voice = _sound->_buffer->makeVoice();
    if (!_voice) return;

    // Both may have been set before there was a voice to take them.
    setVolume(_volume);
    setPan(_pan);
    _voice->setLooping(_loops > 1);
    _voice->start();
}

void SoundChannel::update(double now) {
    if (!_playing) return;
    if (!_beganAt) {
        begin(now);
        return;
    }

    // The device loops without a seam but cannot count, so it is told when the last loop has begun.
    const double loopsPlayed = (now - *_beganAt) / _sound->length();
    // With 3 loops of a 2 second sound, looping is switched off once more than 4 seconds have
    // passed, and the third loop runs to its end.
    if (_voice && _loops > 1 && loopsPlayed > _loops - 1) _voice->setLooping(false);
    if (_voice ? _voice->isPlaying() : loopsPlayed < _loops) return;

    // Taken out first because stop() clears it, and called last so that the callback sees a
    // channel that has ended.
    const auto completed = std::exchange(onComplete, nullptr);
    stop();
    if (completed) completed();
}

} // namespace engine
