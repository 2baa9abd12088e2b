/*
 * Plays scores and chords through FluidSynth and returns the samples. Each call makes its own
 * synth, so no note or setting carries over from one sound to the next. Rendering is what moves
 * the synth's time on, so a note sounds from the point in the sequence of render calls at which it
 * was started. Scores keep two channels and have reverb, while chords are played without it and
 * mixed into one signal.
 */
#include "sounds/Orchestra.h"

#include <fluidsynth.h>

#include <memory>

namespace sounds {
namespace {

// The destroy function is part of the type, so a handle can be built from the pointer alone.
template <class T, void (*destroy)(T*)>
using FluidHandle = std::unique_ptr<T, decltype([](T* handle) { destroy(handle); })>;

class Synth {
public:
    Synth(const std::filesystem::path& soundFont, bool inHall) {
        // Loading only the instruments in use saves seconds for every sound.
        fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", RATE);
        fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(_settings.get(), "synth.reverb.active", inHall);
        fluid_settings_setnum(_settings.get(), "synth.reverb.room-size", 0.65);
        fluid_settings_setnum(_settings.get(), "synth.reverb.damp", 0.35);
        fluid_settings_setnum(_settings.get(), "synth.reverb.width", 0.9);
        fluid_settings_setnum(_settings.get(), "synth.reverb.level", 0.7);
        // Created only after the settings are complete, because the synth takes values such as the
        // sample rate from them at this point.
        _synth.reset(new_fluid_synth(_settings.get()));
        if (fluid_synth_sfload(get(), soundFont.c_str(), 0) == FLUID_FAILED)
            throw std::runtime_error("cannot load " + soundFont.string());
    }

    fluid_synth_t* get() const { return _synth.get(); }

    Channels render(double seconds) const {
        Channels channels(2, Signal(samplesIn(seconds)));
        // Offset 0 and increment 1 fill two separate buffers of equal length, left and right,
        // rather than one interleaved buffer.
        fluid_synth_write_float(get(), static_cast<int>(channels[0].size()), channels[0].data(), 0, 1,
                                channels[1].data(), 0, 1);
        return channels;
    }

private:
    // Declared before _synth and so destroyed after it, as the settings must outlive the synth
    // made from them.
    FluidHandle<fluid_settings_t, delete_fluid_settings> _settings{new_fluid_settings()};
    FluidHandle<fluid_synth_t, delete_fluid_synth> _synth;
};

} // namespace

Channels Orchestra::playScore(const std::string& name, double seconds) const {
    const std::filesystem::path file = scoreFolder / (name + ".mid");
    if (!fluid_is_midifile(file.c_str())) throw std::runtime_error("there is no score " + name);

    const Synth synth(soundFont, true);
    // Declared after the synth so that it is deleted first, since it plays into that synth.
    const FluidHandle<fluid_player_t, delete_fluid_player> player(new_fluid_player(synth.get()));
    fluid_player_add(player.get(), file.c_str());
    // This only starts the player. The notes sound while render runs, which stops after the given
    // seconds even if the score goes on.
    fluid_player_play(player.get());
    Channels channels = synth.render(seconds);
    // A score without audible notes renders without any error, so the level is what gives it away.
    if (peak(channels.front()) < fromDecibels(-60)) throw std::runtime_error("the score " + name + " is silent");
    return channels;
}

Signal Orchestra::playChord(int instrument, std::span<const double> keys, double hold, double seconds) const {
    constexpr int FORTE = 110;
    const Synth synth(soundFont, false);
    fluid_synth_program_change(synth.get(), 0, instrument);
    // All the notes start before anything is rendered, so they sound together from the first
    // sample.
    for (const double key : keys)
        fluid_synth_noteon(synth.get(), 0, static_cast<int>(key), FORTE);

    Signal mono;
    for (const Signal& channel : synth.render(hold))
        mixInto(mono, channel);
    // Releases the keys but does not cut the sound, so the second render catches the notes dying
    // away.
    fluid_synth_all_notes_off(synth.get(), 0);
    // With a hold of 0.5 and 2 seconds in all, this renders the other 1.5 seconds and places them
    // from 0.5 on, where the held part ended. The hold must not be longer than the whole.
    for (const Signal& channel : synth.render(seconds - hold))
        mixInto(mono, channel, samplesIn(hold));
    return mono;
}

} // namespace sounds
