#pragma once

#include "baker/Clip.h"

namespace baker {

/// One copy thrown by an emitter, at one moment.
struct Particle {
    /// From the emitter's place.
    Point offset;
    /// Its turn, size and mirroring.
    Matrix shape;
    /// In frames.
    double age;
    /// The time at which its tracks are read.
    double progress;
    /// From 0 to 1; picks its picture.
    double choice;
};

/// The particles of an `emit` part that are alive at `time`, back to front. The same part always throws the same ones.
std::vector<Particle> particlesAt(const Part& part, double time);

} // namespace baker
