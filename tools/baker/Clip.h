#pragma once

#include "baker/Geometry.h"
#include "baker/Track.h"

#include <limits>
#include <map>

namespace baker {

constexpr int ATLAS_COUNT = 6;

enum class Channel { x, y, rot, skew, scale, sx, sy, alpha, tint, frame };

constexpr bool isMultiplied(Channel channel) {
    return channel == Channel::scale || channel == Channel::sx || channel == Channel::sy || channel == Channel::alpha;
}

struct Range {
    double from = 0, to = 0;
};

/// A track, and the stretch of time in which it counts.
struct Motion {
    Channel channel;
    Track track;
    Range during;
};

/// Which picture a part shows: `position` runs along `pictures`, and between two of them they are blended.
struct Showing {
    std::vector<std::string> pictures;
    Track position{[](double) { return 0.0; }};
};

struct Anchor {
    std::string part;
    Point point;
};

struct Limb {
    Anchor from, to;
    double length = 0;
    /// The attributes of its brush stroke, as a drawing would give them.
    std::map<std::string, std::string> style;
};

struct Emitter {
    /// The pictures to pick from; none: what the part shows.
    std::vector<std::string> choices;
    int count = 1;
    int seed = 0;
    Point area;
    bool round = false;
    Range birth;
    std::optional<Range> life;
    Range angle{0, 360}, speed, size{1, 1}, turn, spin;
    double gravity = 0, drag = 0;
    bool aim = false, flip = false, sorted = false, fanned = false;
};

/// One moving piece of a clip: a picture, a limb or a swarm of particles.
struct Part {
    std::string name, parent;
    /// File and line, for error messages.
    std::string source;
    Showing showing;
    Point pivot;
    std::optional<Point> at;
    std::vector<Motion> motions;
    double loop = 0, delay = 0;
    std::string tint, mask, filter, blend;
    std::optional<Limb> limb;
    std::optional<Emitter> emitter;
};

/// A named run of frames, as an .art file describes it.
struct Clip {
    std::string name, source;
    /// The drawing file in which plain picture names are looked for.
    std::string home;
    /// None: each frame is as large as its ink.
    std::optional<Rect> box;
    int frames = 1;
    /// Each odd frame is held through the next, which halves the pictures to store.
    bool onTwos = false;
    int atlas = 0;
    /// Where it is written instead of into an atlas.
    std::string file;
    bool isRig = false;
    Point origin;
    double zoom = 1;
    std::vector<Part> parts;
};

} // namespace baker
