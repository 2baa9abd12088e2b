#pragma once

#include "sounds/Recipe.h"

#include <cstddef>
#include <vector>

namespace sounds {

/// Nothing in the game sounds above 16 kHz, and the music is decoded into memory whole.
inline constexpr int RATE = 32000;

/// One channel of samples; 1 is full scale.
using Signal = std::vector<float>;
/// One signal for mono, two for stereo, of equal length.
using Channels = std::vector<Signal>;

std::size_t samplesIn(double seconds);
double fromDecibels(double decibels);

float peak(const Signal& signal);
void amplify(Signal& signal, double factor);
/// Adds `part` to `mix` from sample `offset` on, lengthening `mix` as needed.
void mixInto(Signal& mix, const Signal& part, std::size_t offset = 0, double factor = 1);

enum class Pass { Low, High, Band };

/// A resonant two-pole filter whose frequency may sweep.
Signal filtered(const Signal& signal, Pass pass, const Curve& frequency, double q);

/// Adds `amount` of a small stone yard's echo.
void addRoom(Signal& signal, double amount);

/// How loud the loudest `window` seconds sound, in decibels below full scale, weighted roughly as the ear weighs them.
double loudness(const Channels& channels, double window);

/// Cuts the inaudible end off and fades both edges, so that the sound neither starts nor stops with a click.
void finishEdges(Channels& channels);

/// Folds what rings on after `length` samples back onto the start, so that the end runs into it without a seam.
void foldIntoLoop(Signal& signal, std::size_t length);

} // namespace sounds
