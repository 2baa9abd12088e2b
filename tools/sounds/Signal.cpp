/*
 * Holds the operations on sample buffers that synthesis is built from: level, mixing, filtering,
 * echo, loudness and edges. Most work in place, and some change the length of the signal, so their
 * order matters to a caller. For several channels, the length and the point of trimming are read
 * from the first one.
 */
#include "sounds/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace sounds {

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * RATE));
}

double fromDecibels(double decibels) {
    // Decibels of amplitude, not of power: 20 is a factor of 10, and -6 is about a half.
    return std::pow(10, decibels / 20);
}

float peak(const Signal& signal) {
    float highest = 0;
    for (const float sample : signal)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

void amplify(Signal& signal, double factor) {
    for (float& sample : signal)
        sample *= static_cast<float>(factor);
}

void mixInto(Signal& mix, const Signal& part, std::size_t offset, double factor) {
    mix.resize(std::max(mix.size(), offset + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i)
        mix[offset + i] += part[i] * static_cast<float>(factor);
}

// A state-variable filter with trapezoidal integrators, which stays stable however fast it is swept.
Signal filtered(const Signal& signal, Pass pass, const Curve& frequency, double q) {
    Signal result(signal.size());
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(signal.size());
        // The tangent grows without bound towards half of `RATE`, so the frequency has to stay
        // below 16000; `q` must not be 0.
        const double g = std::tan(std::numbers::pi * frequency.at(progress) / RATE);
        const double high = (signal[i] - (1 / q + g) * bandState - lowState) / (1 + g / q + g * g);
        const double band = g * high + bandState;
        const double low = g * band + lowState;
        bandState = g * high + band;
        lowState = g * band + low;
        // The band output peaks at `q` times the input, so dividing by `q` keeps the centre
        // frequency at its own level.
        result[i] = static_cast<float>(pass == Pass::Low ? low : pass == Pass::High ? high : band / q);
    }
    return result;
}

void addRoom(Signal& signal, double amount) {
    constexpr double TAIL = 0.9;
    constexpr float DAMPING = 0.45F;
    constexpr float DIFFUSION = 0.6F;
    signal.resize(signal.size() + samplesIn(TAIL));

    // Walls at unrelated distances, each returning a duller copy of what it last returned.
    Signal echo(signal.size());
    for (const double distance : {0.0233, 0.0297, 0.0371, 0.0411, 0.0437, 0.0533}) {
        const std::size_t delay = samplesIn(distance);
        // Chosen so that each wall falls by 60 dB within `TAIL`, whatever its distance: 0.0233 s
        // loses about 1.55 dB a trip, a factor of 0.84.
        const auto feedback = static_cast<float>(fromDecibels(-60 * distance / TAIL));
        Signal wall(signal.size());
        for (std::size_t i = delay; i < signal.size(); ++i)
            wall[i] = std::lerp(signal[i - delay] + wall[i - delay] * feedback, wall[i - 1], DAMPING);
        mixInto(echo, wall);
    }
    // Two all-pass stages blur the separate echoes without favouring a pitch. They need the
    // untouched input, hence the copy. The skipped first samples, 163 at most, are silent anyway,
    // as the nearest wall answers only after 746.
    for (const double smear : {0.0051, 0.0017}) {
        const std::size_t delay = samplesIn(smear);
        const Signal input = echo;
        for (std::size_t i = delay; i < echo.size(); ++i)
            echo[i] = input[i - delay] + DIFFUSION * (echo[i - delay] - input[i]);
    }
    mixInto(signal, echo, 0, amount / 3);
}

double loudness(const Channels& channels, double window) {
    constexpr double PRESENCE_BOOST = 0.6;
    // Running totals over all channels: `energy[i]` is the energy before sample `i`, so the energy
    // of a window is one subtraction.
    std::vector<double> energy(channels.front().size() + 1);
    for (const Signal& channel : channels) {
        Signal weighted = filtered(channel, Pass::High, {{70}}, 0.5);
        mixInto(weighted, filtered(weighted, Pass::High, {{1500}}, 0.5), 0, PRESENCE_BOOST);
        double sum = 0;
        for (std::size_t i = 0; i < weighted.size(); ++i)
            energy[i + 1] += sum += weighted[i] * weighted[i];
    }

    const std::size_t span = samplesIn(window);
    double loudest = 0;
    for (std::size_t i = 0; i < energy.size(); ++i)
        loudest = std::max(loudest, energy[i] - energy[i - std::min(i, span)]);
    // Divides by the full window even if the sound is shorter, as if silence followed: a steady
    // 0.05 s in a window of 0.1 s reads 3 dB lower. Pure silence gives minus infinity.
    return 10 * std::log10(loudest / static_cast<double>(span * channels.size()));
}

void finishEdges(Channels& channels) {
    const double audible = peak(channels.front()) * fromDecibels(-48);
    std::size_t length = channels.front().size();
    while (length > 0 && std::abs(channels.front()[length - 1]) < audible)
        --length;

    // The ramps take 32 and 640 samples and are zero at the first and last sample. A sound shorter
    // than both together never reaches its full level.
    const auto fadeIn = static_cast<float>(samplesIn(0.001));
    const auto fadeOut = static_cast<float>(samplesIn(0.02));
    for (Signal& channel : channels) {
        channel.resize(length);
        for (std::size_t i = 0; i < length; ++i)
            channel[i] *=
                std::min({1.0F, static_cast<float>(i) / fadeIn, static_cast<float>(length - 1 - i) / fadeOut});
        // The encoder smears a sharp attack a little ahead of itself; give that somewhere to go.
        channel.insert(channel.begin(), samplesIn(0.006), 0.0F);
    }
}

void foldIntoLoop(Signal& signal, std::size_t length) {
    // Guards the remainder below against division by zero. With a length of 100, sample 250 is
    // added to sample 50; a signal shorter than the loop is padded with silence.
    if (length == 0) throw std::runtime_error("a loop needs a length");
    for (std::size_t i = length; i < signal.size(); ++i)
        signal[i % length] += signal[i];
    signal.resize(length);
}

} // namespace sounds
