/*
 * Renders a recipe into finished channels. `render` calls `mixLayers`, which either hands a lone
 * score to the orchestra or lets one `LayerMaker` build the layers in turn and mixes them at their
 * start times. The result is then folded into a loop or trimmed at its edges, and only after that
 * measured and scaled, since both steps change what is heard. The layers of a sound share one
 * random generator, so their order is part of the result.
 */
#include "sounds/Synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace sounds {
namespace {

constexpr double TURN = 2 * std::numbers::pi;

/// Makes the layers of one sound: a source, then its filters, then its envelope.
class LayerMaker {
public:
    LayerMaker(const std::string& soundName, const Orchestra& orchestra) : _orchestra(orchestra) {
        // Seeding with the name makes the noise repeatable from run to run, yet different between
        // sounds. Renaming a sound changes its noise, and so does adding a random layer ahead of
        // another.
        std::seed_seq seed(soundName.begin(), soundName.end());
        _chance.seed(seed);
    }

    /// Peaks at the layer's `gain`, so that a recipe balances its layers in plain decibels.
    Signal make(const Statement& layer) {
        // The private helpers read their options through `_layer`, so it has to be set before
        // `source` runs.
        _layer = &layer;
        Signal signal = source();
        applyFilters(signal);
        applyEnvelope(signal);
        // Comes before the peak tests, because `peak` passes over NaN. A `decay` of 0, for
        // example, divides 0 by 0 at the first sample. The silence test then keeps the divisions
        // by the peak below from dividing by zero.
        if (!std::ranges::all_of(signal, [](float sample) { return std::isfinite(sample); }))
            throw std::runtime_error("a " + layer.kind + " layer has a number out of range");
        if (peak(signal) == 0) throw std::runtime_error("a " + layer.kind + " layer is silent");
        if (layer.has("drive")) {
            // The peak is set to `drive` before the soft clipping, so the distortion doesn't
            // depend on how loud the source was. With a drive of 3, the peak becomes 0.995 and a
            // sample at half the peak 0.905.
            amplify(signal, layer.number("drive") / peak(signal));
            for (float& sample : signal)
                sample = std::tanh(sample);
        }
        amplify(signal, fromDecibels(layer.number("gain", 0)) / peak(signal));
        return signal;
    }

private:
    double duration() const { return _layer->number("for"); }
    double white() { return static_cast<double>(_chance()) / std::mt19937::max() * 2 - 1; }

    /// A signal of the layer's length, from a function of the time in seconds.
    template <class Sample>
    Signal generate(Sample sample) const {
        // Calls `sample` once per sample and in order of time; sources that carry state from call
        // to call rely on that.
        Signal signal(samplesIn(duration()));
        for (std::size_t i = 0; i < signal.size(); ++i)
            signal[i] = static_cast<float>(sample(static_cast<double>(i) / RATE));
        return signal;
    }

    /// The option's sine (rate, depth) at each moment; 0 without the option.
    auto wobble(std::string_view option) const {
        const auto setting = _layer->has(option) ? _layer->numbers(option, 2) : std::vector{0.0, 0.0};
        return [rate = setting[0], depth = setting[1]](double time) { return depth * std::sin(TURN * rate * time); };
    }

    /// Counts the cycles of the layer's pitch, sample by sample.
    auto oscillator() const {
        // Adds up small steps instead of multiplying pitch by time, so a gliding pitch doesn't
        // make the phase jump. Each call advances by one sample, 0.01375 cycles at 440 Hz, so it
        // must be called exactly once per sample. `detune` is a fraction of the pitch, like the
        // vibrato's depth.
        return [pitch = _layer->curve("pitch"), vibrato = wobble("vibrato"), length = duration(),
                cycles = 0.0](double time, double detune = 0) mutable {
            return cycles += pitch.at(time / length) * (1 + vibrato(time) + detune) / RATE;
        };
    }

    // A `score` is not known here: `mixLayers` takes it only as the first and sole layer, so one
    // further down ends in the error below.
    Signal source() {
        const std::string& kind = _layer->kind;
        if (kind == "noise") return generate([this](double) { return white(); });
        if (kind == "tone")
            return generate([phase = oscillator()](double time) mutable { return std::sin(TURN * phase(time)); });
        if (kind == "crackle") return crackle();
        if (kind == "ring") return ring();
        if (kind == "pluck") return pluck();
        if (kind == "voice") return voice();
        if (kind == "chord")
            return _orchestra.playChord(static_cast<int>(_layer->number("instrument")), _layer->numbers("keys"),
                                        _layer->number("hold", duration()), duration());
        throw std::runtime_error("no such layer: " + kind);
    }

    /// Tiny bursts at random moments: embers, gravel, splinters.
    Signal crackle() {
        constexpr double BURST_FADE = 0.985;
        return generate(
            [this, density = _layer->curve("density"), length = duration(), burst = 0.0](double time) mutable {
                // `white` is uniform, so the test succeeds with a chance of `density / RATE`,
                // which makes about `density` bursts a second. Squaring makes weak bursts more
                // common than strong ones.
                if (std::abs(white()) < density.at(time / length) / RATE) burst = std::pow(white(), 2);
                return (burst *= BURST_FADE) * white();
            });
    }

    /// A struck body: its partials ring together, and the higher ones die first.
    Signal ring() const {
        // The first partial is the base and gets no fading here; the envelope's `decay` does that.
        // A partial at four times the base starts half as loud and, with a `decay` of 0.5, has an
        // extra time constant of 0.5 s. A partial below the first one would swell instead.
        return generate([&partials = _layer->numbers("partials"), decay = _layer->number("decay")](double time) {
            double sum = 0;
            for (const double partial : partials) {
                const double height = partial / partials.front();
                sum +=
                    std::sin(TURN * partial * time) * std::exp(-time * (height - 1) / (3 * decay)) / std::sqrt(height);
            }
            return sum;
        });
    }

    /// A string: one period of noise going round and round, a little duller each time.
    Signal pluck() {
        const double pitch = _layer->number("pitch");
        // Keeps the string at one sample or more, since the index below is taken modulo its size.
        // Lengths are whole samples, so the pitch is approximate: 440 Hz asks for 72.7 samples and
        // gets 73.
        if (pitch < 1 || pitch > RATE) throw std::runtime_error("a string cannot have that pitch");
        Signal string(samplesIn(1 / pitch));
        for (float& sample : string)
            sample = static_cast<float>(white());
        return generate([&string, at = std::size_t{0}](double) mutable {
            // Averaging each sample with its neighbour, and storing it back, takes the high
            // frequencies out first on every round.
            float& here = string[at];
            at = (at + 1) % string.size();
            return here = (here + string[at]) / 2;
        });
    }

    /// A throat: uneven pulses and breath, through the three resonances that make a vowel.
    Signal voice() {
        constexpr double FORMANT_Q = 6;
        const double rasp = _layer->number("rasp", 0.1);
        const double breath = _layer->number("breath", 0.1);
        double cycle = 0;
        double unevenness = 0;
        const Signal throat = generate([&, phase = oscillator()](double time) mutable {
            const double now = phase(time, unevenness / 4);
            // Draws a new `unevenness` only when a cycle begins, so each pulse keeps one strength
            // and one pitch. A `rasp` of 0.1 varies the strength by up to 10% and the pitch by up
            // to 2.5%.
            if (std::floor(now) > cycle) unevenness = rasp * white();
            cycle = std::floor(now);
            // Falls from 1 to 0 over each cycle, which gives a sawtooth, and breath that is
            // strongest as the pulse begins.
            const double opening = 1 - (now - cycle);
            return (1 + unevenness) * (2 * opening - 1) + 3 * breath * opening * white();
        });

        const Signal softened = filtered(throat, Pass::Low, {{5000}}, 0.7);
        // Without a formant this stays empty; the envelope pads it with zeros and `make` reports
        // the layer as silent.
        Signal vowel;
        for (const auto& [formant, weight] : {std::pair{"f1", 1.0}, {"f2", 1.1}, {"f3", 0.8}})
            if (_layer->has(formant))
                mixInto(vowel, filtered(softened, Pass::Band, _layer->curve(formant), FORMANT_Q), 0, weight);
        return vowel;
    }

    void applyFilters(Signal& signal) const {
        // The filters run one after another in this order, however the recipe lists them, and
        // share one `q`.
        for (const auto& [option, pass] :
             {std::pair{"lowpass", Pass::Low}, {"highpass", Pass::High}, {"bandpass", Pass::Band}})
            if (_layer->has(option)) signal = filtered(signal, pass, _layer->curve(option), _layer->number("q", 0.8));
    }

    void applyEnvelope(Signal& signal) const {
        const double length = duration();
        const double attack = _layer->number("attack", 0.001);
        // The release takes 50 ms, or a quarter of a layer shorter than 0.2 s. The infinite
        // default for `decay` below turns its exponential into a constant 1.
        const double release = std::min(0.05, length / 4);
        const double decay = _layer->number("decay", HUGE_VAL);
        const Curve level = _layer->has("level") ? _layer->curve("level") : Curve{{1}};
        const Signal envelope = generate([&, tremolo = wobble("tremolo")](double time) {
            return std::min({1.0, time / attack, (length - time) / release}) * std::exp(-time / decay) *
                   level.at(time / length) * (1 + tremolo(time));
        });
        // `transform` reads as many envelope values as there are samples, so the two lengths must
        // match, also for a chord or an empty voice.
        signal.resize(envelope.size());
        std::transform(signal.begin(), signal.end(), envelope.begin(), signal.begin(), std::multiplies());
    }

    const Orchestra& _orchestra;
    const Statement* _layer = nullptr;
    std::mt19937 _chance;
};

Channels mixLayers(const Recipe& recipe, const Orchestra& orchestra) {
    if (recipe.layers.empty()) throw std::runtime_error("a sound needs a layer");
    const Statement& first = recipe.layers.front();
    // A score bypasses the room and the low cut below, but not the loop, edge and loudness steps
    // in `render`.
    if (first.kind == "score") {
        if (recipe.layers.size() > 1) throw std::runtime_error("a score must be the only layer");
        return orchestra.playScore(first.name, first.number("for"));
    }

    LayerMaker maker(recipe.sound.name, orchestra);
    Signal mix;
    // A layer is made afresh for each start, so repeated noise or crackle differs from one time to
    // the next.
    for (const Statement& layer : recipe.layers)
        for (const double start : layer.has("at") ? layer.numbers("at") : std::vector{0.0})
            mixInto(mix, maker.make(layer), samplesIn(start));
    if (recipe.sound.has("room")) addRoom(mix, recipe.sound.number("room"));

    // Removes constant offset and rumble, which would use up the range below the ceiling without
    // being heard.
    constexpr double LOWEST_HEARD = 30;
    return {filtered(mix, Pass::High, {{LOWEST_HEARD}}, 0.7)};
}

} // namespace

Channels render(const Recipe& recipe, const Orchestra& orchestra) {
    // The game plays everything at half volume, so below this ceiling three peaks can meet without clipping.
    constexpr double CEILING = 0.6;
    constexpr double MOMENT = 0.1;
    constexpr double PHRASE = 3;

    Channels channels = mixLayers(recipe, orchestra);
    // A loop skips `finishEdges`, whose fades and leading silence would leave a gap at the seam.
    const bool isLoop = recipe.sound.has("loop");
    if (isLoop)
        for (Signal& channel : channels)
            foldIntoLoop(channel, samplesIn(recipe.sound.number("loop")));
    else
        finishEdges(channels);

    // Both values are in decibels, so their difference is the gain: aiming at -20 from -26 gives 6
    // dB, about a factor of 2. With a peak of 0.5 the ceiling then lowers that to 1.2, and the
    // sound ends up quieter than asked. One gain for all channels keeps the stereo balance.
    double gain = fromDecibels(recipe.sound.number("loudness") - loudness(channels, isLoop ? PHRASE : MOMENT));
    for (const Signal& channel : channels)
        gain = std::min(gain, CEILING / peak(channel));
    for (Signal& channel : channels)
        amplify(channel, gain);
    return channels;
}

} // namespace sounds
