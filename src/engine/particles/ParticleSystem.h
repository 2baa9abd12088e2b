#pragma once

#include "engine/display/Juggler.h"
#include "engine/render/Texture.h"

#include <array>
#include <vector>

namespace pugi {
class xml_node;
}

namespace engine {

/// Throws copies of one texture from a movable point while it is on the animation clock. It takes no touches, and
/// sends COMPLETE when it has stopped emitting and its last particle has died.
///
/// The configuration is an XML element with one child for each setting; a missing one is 0 (colours: opaque white).
///
///     <maxParticles value="60"/>    <duration value="-1"/>      seconds for `start()`; 0 or less is no limit
///     <lifeSpan value="0.8" variance="0.2"/>                    seconds
///     <speed value="20" variance="10"/>                         points a second
///     <angle value="270" variance="180"/>                       degrees, clockwise from the right
///     <spin value="0" variance="90"/>                           degrees a second
///     <startSize value="12" variance="4"/>  <endSize value="34" variance="8"/>
///     <spread x="2" y="2"/>  <gravity x="0" y="-30"/>
///     <startColor red="1" green="0.8" blue="0.5" alpha="0.9"/>  <endColor red="0.5" green="0.5" blue="0.5" alpha="0"/>
class ParticleSystem : public DisplayObject, public Animatable {
public:
    ParticleSystem(const pugi::xml_node& config, TexturePtr texture);

    double emitterX = 0;
    double emitterY = 0;

    /// Emits for the configured duration, or for `seconds` (HUGE_VAL for no limit).
    void start() { start(_duration > 0 ? _duration : HUGE_VAL); }
    void start(double seconds) { _emissionTime = seconds; }
    void stop(bool clearParticles = false);

    bool isEmitting() const { return _emissionTime > 0; }
    int numParticles() const { return static_cast<int>(_particles.size()); }
    int maxNumParticles() const { return _maxParticles; }

    void advanceTime(double seconds) override;

protected:
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    using Color = std::array<double, 4>;

    struct Range {
        double value;
        double variance;

        double draw() const;
    };

    struct Particle {
        Point position;
        Point velocity;
        double rotation;
        double spin;
        double startSize;
        double endSize;
        double age;
        double lifeSpan;
    };

    static Range readRange(const pugi::xml_node& setting);
    static Color readColor(const pugi::xml_node& setting);
    void emit();

    TexturePtr _texture;
    int _maxParticles;
    double _duration;
    Range _lifeSpan, _speed, _angle, _spin, _startSize, _endSize;
    Point _spread, _gravity;
    Color _startColor, _endColor;

    std::vector<Particle> _particles;
    double _emissionTime = 0;
    /// Particles due but not yet thrown; a fraction between frames.
    double _owed = 0;
};

} // namespace engine
