/*
 * Works out which of an emitter's particles are in the air at a given time, and where. particlesAt
 * seeds Dice from the part alone, rolls one Throw for each index and asks flown for its state at
 * its age. Nothing is carried from one call to the next, so frames can be drawn in any order and
 * still fit together.
 */
#include "baker/Particles.h"

#include <algorithm>
#include <random>

namespace baker {
namespace {

/// The standard fixes this engine's output but not that of its distributions, so the scaling is done here.
class Dice {
public:
    explicit Dice(Hash seed) : _engine(seed) {}

    // The top 53 bits fill a double exactly, giving 0 or more and always less than 1. Poser needs
    // the latter to pick a choice by index.
    double share() { return std::ldexp(static_cast<double>(_engine() >> 11), -53); }
    double in(Range range) { return std::lerp(range.from, range.to, share()); }

private:
    std::mt19937_64 _engine;
};

/// All that chance decides about one particle.
struct Throw {
    Point start;
    double birth, life, angle, speed, size, turn, spin, choice;
    bool mirrored;
};

double angleShare(const Emitter& emitter, int index, Dice& dice) {
    return emitter.fanned ? (index + dice.share()) / emitter.count : dice.share();
}

Throw roll(const Emitter& emitter, int index, Dice& dice) {
    // The order of the draws fixes the result. Each throw draws the same number of times whatever
    // the emitter's options, so switching flip or life leaves the other values alone.
    const Point spot{dice.share(), dice.share()};
    const Point unit =
        emitter.round ? Point::toward(spot.x * FULL_TURN) * (std::sqrt(spot.y) / 2) : spot - Point{.5, .5};
    return {.start = {unit.x * emitter.area.x, unit.y * emitter.area.y},
            .birth = dice.in(emitter.birth),
            .life = dice.in(emitter.life.value_or(Range{})),
            .angle = std::lerp(emitter.angle.from, emitter.angle.to, angleShare(emitter, index, dice)) * DEGREE,
            .speed = dice.in(emitter.speed),
            .size = dice.in(emitter.size),
            .turn = dice.in(emitter.turn) * DEGREE,
            .spin = dice.in(emitter.spin) * DEGREE,
            .choice = dice.share(),
            .mirrored = dice.share() < .5 && emitter.flip};
}

Particle flown(const Emitter& emitter, const Throw& thrown, double age) {
    const Point launch = Point::toward(thrown.angle) * thrown.speed, pull{0, emitter.gravity};
    // Drag is the share of speed lost in one frame: .1 leaves .9 after one and .81 after two. With
    // no drag the sums below take their plain limits, as friction would divide by zero.
    const double friction = -std::log1p(-emitter.drag), kept = std::exp(-friction * age);
    const double coasted = friction > 0 ? (1 - kept) / friction : age;
    const double fallen = friction > 0 ? (age - coasted) / friction : age * age / 2;
    const double heading = emitter.aim ? (launch * kept + pull * coasted).angle() : 0;
    return {.offset = thrown.start + launch * coasted + pull * fallen,
            .shape = Matrix::turn(heading + thrown.turn + thrown.spin * age) *
                     Matrix::scale(thrown.mirrored ? -thrown.size : thrown.size, thrown.size),
            .age = age,
            .progress = emitter.life ? 100 * age / thrown.life : age,
            .choice = thrown.choice};
}

} // namespace

std::vector<Particle> particlesAt(const Part& part, double time) {
    const Emitter& emitter = *part.emitter;
    Dice dice(hashOf(part.name) + emitter.seed);
    std::vector<Particle> particles;
    for (int i = 0; i < emitter.count; ++i) {
        const Throw thrown = roll(emitter, i, dice);
        double age = time - thrown.birth;
        const bool repeats = part.loop > 0 && emitter.life;
        // Throws are spaced through the loop: with a loop of 40 and a count of 4 they start 10
        // frames apart, before their own births are added.
        if (repeats) age = wrapped(age - part.loop * i / emitter.count, part.loop);
        // One that outlives the loop meets its own next throw.
        for (; age >= 0 && (!emitter.life || age < thrown.life); age += part.loop) {
            particles.push_back(flown(emitter, thrown, age));
            // With a loop of 0 the age would never grow and the walk never end.
            if (!repeats) break;
        }
    }
    if (emitter.sorted) std::ranges::stable_sort(particles, {}, [](const Particle& p) { return p.offset.y; });
    return particles;
}

} // namespace baker
