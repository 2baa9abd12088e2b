/*
 * Emits, moves and draws textured squares set up from an XML configuration. advanceTime ages and
 * moves the particles, drops the dead, emits new ones at a steady rate while _emissionTime lasts,
 * and sends COMPLETE when nothing is left to do. emit draws a particle's values from the ranges at
 * its birth, and drawContent blends size and colour by its age.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/Runtime.h"
#include "engine/core/Xml.h"
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

Point readPoint(const pugi::xml_node& setting) {
    return {numberOf(setting, "x"), numberOf(setting, "y")};
}

} // namespace

double ParticleSystem::Range::draw() const {
    // For value 10 and variance 4, a random() of 0, 0.5 or 1 gives 6, 10 or 14.
    return value + variance * (2 * random() - 1);
}

ParticleSystem::Range ParticleSystem::readRange(const pugi::xml_node& setting) {
    return {numberOf(setting, "value"), numberOf(setting, "variance")};
}

ParticleSystem::Color ParticleSystem::readColor(const pugi::xml_node& setting) {
    const auto channel = [&](const char* channelName) {
        // A missing channel counts as 1. The clamp keeps each channel within its eight bits when
        // drawContent packs them.
        return std::clamp(numberOf(setting, channelName, 1), 0.0, 1.0);
    };
    return {channel("red"), channel("green"), channel("blue"), channel("alpha")};
}

ParticleSystem::ParticleSystem(const pugi::xml_node& config, TexturePtr texture)
    : _texture(std::move(texture)),
      _maxParticles(toInt(numberOf(config.child("maxParticles"), "value"))),
      _duration(numberOf(config.child("duration"), "value")),
      _lifeSpan(readRange(config.child("lifeSpan"))),
      _speed(readRange(config.child("speed"))),
      _angle(readRange(config.child("angle"))),
      _spin(readRange(config.child("spin"))),
      _startSize(readRange(config.child("startSize"))),
      _endSize(readRange(config.child("endSize"))),
      _spread(readPoint(config.child("spread"))),
      _gravity(readPoint(config.child("gravity"))),
      _startColor(readColor(config.child("startColor"))),
      _endColor(readColor(config.child("endColor"))) {
    touchable = false;
}

void ParticleSystem::stop(bool clearParticles) {
    _emissionTime = 0;
    if (clearParticles) _particles.clear();
}

void ParticleSystem::advanceTime(double seconds) {
    const auto isAtWork = [this] { return isEmitting() || !_particles.empty(); };
    if (!isAtWork()) return;

    for (Particle& particle : _particles) {
        particle.age += seconds;
        // Velocity first, so that the move already uses it: from rest, gravity 100 over 0.1 s
        // gives speed 10 and a step of 1.
        particle.velocity = particle.velocity + _gravity * seconds;
        particle.position = particle.position + particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Done before emission, to free places, and before drawing, so that age / lifeSpan stays below
    // 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifeSpan; });

    // At this rate the oldest particle dies just as the system is full.
    if (isEmitting() && _lifeSpan.value > 0)
        _owed += std::min(seconds, _emissionTime) * _maxParticles / _lifeSpan.value;
    // With at most 100 particles and a life span of 2 s, 50 are owed per second, or 5 in a 0.1 s
    // frame. The remainder waits in _owed for later frames.
    const int due = toInt(_owed);
    _owed -= due;
    // Particles above the limit are dropped, not postponed, as _owed no longer counts them.
    for (int i = 0; i < due && numParticles() < _maxParticles; ++i)
        emit();
    _emissionTime = std::max(0.0, _emissionTime - seconds);

    if (!isAtWork()) dispatchEvent(COMPLETE);
}

void ParticleSystem::emit() {
    const double angle = toRadians(_angle.draw());
    const Particle particle{.position = {Range{emitterX, _spread.x}.draw(), Range{emitterY, _spread.y}.draw()},
                            .velocity = Point{std::cos(angle), std::sin(angle)} * _speed.draw(),
                            .rotation = angle,
                            .spin = toRadians(_spin.draw()),
                            .startSize = std::max(0.0, _startSize.draw()),
                            .endSize = std::max(0.0, _endSize.draw()),
                            .age = 0,
                            .lifeSpan = _lifeSpan.draw()};
    // Variance can draw a life span of zero or less, and drawContent divides by it.
    if (particle.lifeSpan > 0) _particles.push_back(particle);
}

void ParticleSystem::drawContent(DrawList& list, const DrawState& state) const {
    for (const Particle& particle : _particles) {
        const auto between = [ratio = particle.age / particle.lifeSpan](double from, double to) {
            return from + (to - from) * ratio;
        };
        const auto channel = [&](std::size_t i) {
            return static_cast<std::uint32_t>(toInt(between(_startColor[i], _endColor[i]) * 255));
        };
        const double side = between(particle.startSize, particle.endSize);
        // A unit square around the origin, so that it scales and turns about its centre: side 20
        // reaches 10 each way.
        list.addTexture(*_texture, {-0.5, -0.5, 1, 1},
                        {state.transform * Matrix::place(particle.position, {side, side}, particle.rotation),
                         state.alpha * between(_startColor[3], _endColor[3]), state.filter},
                        channel(0) << 16 | channel(1) << 8 | channel(2));
    }
}

} // namespace engine
