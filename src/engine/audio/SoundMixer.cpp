/*
 * Holds the sounds by name, a queue of those still to decode, and the channels that are playing.
 * update() decodes first, so that a channel waiting for its sound can begin in the same call, then
 * moves the channels on and drops the ended ones.
 */
#include "engine/audio/SoundMixer.h"

#include "engine/audio/Sound.h"
#include "engine/audio/SoundChannel.h"
#include "platform/Host.h"

#include <algorithm>

namespace engine {

SoundMixer::~SoundMixer() {
    // Callers may still hold channels; stopping them releases their voices and callbacks now.
    for (const auto& channel : _channels)
        channel->stop();
}

void SoundMixer::add(SoundLibrary library) {
    // Short sounds first: dozens of effects are ready in the time that one piece of music takes.
    std::stable_sort(library.entries.begin(), library.entries.end(),
                     [](const auto& a, const auto& b) { return a.sampleFrames < b.sampleFrames; });
    for (SoundLibrary::Entry& entry : library.entries) {
        auto sound = std::make_shared<Sound>(*this, std::move(entry));
        // Only a sound whose name was new, and which has bytes to decode, joins the queue.
        if (_sounds.emplace(sound->name(), sound).second && !sound->isDecoded()) _undecoded.push_back(std::move(sound));
    }
}

std::shared_ptr<Sound> SoundMixer::find(std::string_view name) const {
    const auto found = _sounds.find(name);
    return found == _sounds.end() ? nullptr : found->second;
}

void SoundMixer::update() {
    decodeSlice();
    // A copy, because a completion may start and stop channels.
    for (const auto& channel : std::vector(_channels))
        channel->update(_host.clock().now());
    dropEndedChannels();
}

std::shared_ptr<SoundChannel> SoundMixer::start(const std::shared_ptr<Sound>& sound, int loops, double volume,
                                                double pan) {
    // Channels that were stopped since the last update must not count towards the limit.
    dropEndedChannels();
    if (_channels.size() >= MAX_CHANNELS) return nullptr;

    // Moves the wanted sound to the front and keeps the others in order: A B C D becomes C A B D
    // when C is played. A half decoded A keeps its decoder and goes on later.
    if (const auto waiting = std::find(_undecoded.begin(), _undecoded.end(), sound); waiting != _undecoded.end())
        std::rotate(_undecoded.begin(), waiting, waiting + 1);
    _host.sound().onSoundStarted(sound->name());
    const auto& channel = _channels.emplace_back(std::make_shared<SoundChannel>(sound, loops, volume, pan));
    // Starts at once if the sound is decoded; otherwise update() tries again.
    channel->begin(_host.clock().now());
    return channel;
}

void SoundMixer::decodeSlice() {
    // A few milliseconds' work. Counting samples and not time keeps a replay exact.
    constexpr std::size_t SAMPLES_PER_FRAME = 160'000;
    // A first sound of 50,000 samples costs 74,000 with its opening, which leaves 86,000 for the
    // next. The opening cost comes on top of the budget handed over, so a frame can overrun by
    // that much. A sound that fails counts as decoded too, and so leaves the queue.
    for (std::size_t spent = 0; spent < SAMPLES_PER_FRAME && !_undecoded.empty();) {
        Sound& sound = *_undecoded.front();
        spent += sound.decode(SAMPLES_PER_FRAME - spent);
        if (!sound.isDecoded()) return;
        _undecoded.erase(_undecoded.begin());
    }
}

void SoundMixer::dropEndedChannels() {
    std::erase_if(_channels, [](const auto& channel) { return !channel->isPlaying(); });
}

} // namespace engine
