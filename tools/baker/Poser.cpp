/*
 * Draws one frame of a clip as SVG text in a fragment. write goes through the parts in order,
 * later ones over earlier ones, and writePart gives each a group and treats it as a limb, as
 * particles or as a plain picture, all of which end in writePicture. Positions come from place,
 * which asks placementOf for the parent and so climbs the chain; limbs take their ends from other
 * parts in the same way. Pictures, limbs, masks and tints become shared definitions in the
 * Library.
 */
#include "baker/Poser.h"

#include "baker/Expander.h"
#include "baker/Library.h"
#include "baker/Particles.h"

#include <algorithm>

namespace baker {
namespace {

const std::string NO_PICTURE = "none";

double valueOf(const Part& part, Channel channel, double time) {
    // 1 and 0 are the values that change nothing. Motions that overlap multiply or add up, so 2
    // and 3 make 6 on one kind of channel and 5 on the other; both ends of a motion's span count.
    double value = isMultiplied(channel) ? 1 : 0;
    for (const Motion& motion : part.motions) {
        if (motion.channel != channel || time < motion.during.from || time > motion.during.to) continue;
        value = isMultiplied(channel) ? value * motion.track.at(time) : value + motion.track.at(time);
    }
    return value;
}

/// Where the part's pivot is in its parent.
Point positionOf(const Part& part, double time) {
    // Without `at`, the part stays where it was drawn, as this move to the pivot undoes the one in
    // shapeOf.
    return part.at.value_or(part.pivot) + Point{valueOf(part, Channel::x, time), valueOf(part, Channel::y, time)};
}

/// Takes the part's drawing to its pivot, and turns and scales it there.
Matrix shapeOf(const Part& part, double time) {
    const auto value = [&](Channel channel) { return valueOf(part, channel, time); };
    const double scale = value(Channel::scale);
    return Matrix::turn(value(Channel::rot) * DEGREE) * Matrix::skew(value(Channel::skew) * DEGREE) *
           Matrix::scale(scale * value(Channel::sx), scale * value(Channel::sy)) * Matrix::move(part.pivot * -1);
}

std::string reference(std::string_view property, const std::string& id) {
    return attribute(property, "url(#" + id + ")");
}

} // namespace

Poser::Poser(Library& library, const Clip& clip, int frame, Fragment& out)
    : _library(library), _clip(clip), _frame(frame), _out(out) {}

void Poser::write() {
    const Matrix view = Matrix::move(_clip.origin) * Matrix::scale(_clip.zoom, _clip.zoom);
    _out.text += "<g" + attribute("transform", view.text()) + ">";
    for (const Part& part : _clip.parts)
        within(part.source, [&] { writePart(part); });
    _out.text += "</g>";
}

double Poser::timeOf(const Part& part) const {
    const double time = _frame - part.delay;
    return part.loop > 0 ? wrapped(time, part.loop) : time;
}

Poser::Placement Poser::placementOf(const std::string& name) {
    if (name.empty()) return {};
    const auto part = std::ranges::find(_clip.parts, name, &Part::name);
    if (part == _clip.parts.end()) throw Error(_clip.name + " has no part " + inQuotes(name));
    // A chain of lookups longer than the list of parts must have met one of them twice. The count
    // falls again on the way back, so only nesting adds to it.
    if (++_depth > _clip.parts.size()) throw Error(inQuotes(name) + " hangs on itself");
    const Placement placement = place(*part);
    --_depth;
    return placement;
}

Poser::Placement Poser::place(const Part& part) {
    const double time = timeOf(part);
    const Placement parent = placementOf(part.parent);
    const double alpha = parent.alpha * valueOf(part, Channel::alpha, time);
    if (!part.limb) return {parent.matrix * Matrix::move(positionOf(part, time)) * shapeOf(part, time), alpha};

    // A limb's own place is its far end, turned along the curve's last stretch, so that a part
    // hung on it follows. The parent gives it only alpha, since the end points are already in the
    // clip's space.
    const Bend bend = bendOf(*part.limb);
    return {Matrix::move(bend.end) * Matrix::turn((bend.end - bend.control).angle() - FULL_TURN / 4), alpha};
}

Poser::Bend Poser::bendOf(const Limb& limb) {
    // A quadratic curve gets only half way to its control point; this brings it close to a real knee.
    constexpr double KNEE_REACH = 1.5;
    const Point start = placementOf(limb.from.part).matrix * limb.from.point;
    const Point end = placementOf(limb.to.part).matrix * limb.to.point;
    const Point span = end - start;
    // Two equal bones, each half the length, meet this far from the line between the ends: a
    // length of 10 over a span of 6 gives 4. The control point then lies 6 out and the curve
    // passes at 3. A span longer than the limb gives 0, a straight line.
    const double knee = std::sqrt(std::max(0.0, std::pow(limb.length, 2) - std::pow(span.length(), 2))) / 2;
    // The sign of the length picks the side to which the limb bends.
    const Point side = Point::toward(span.angle() - FULL_TURN / 4) * std::copysign(knee * KNEE_REACH, limb.length);
    return {start, start + span * .5 + side, end};
}

void Poser::writePart(const Part& part) {
    _out.text += "<g" + effects(part) + ">";
    if (part.limb) {
        writeLimb(part);
    } else if (part.emitter) {
        writeParticles(part);
    } else {
        const double time = timeOf(part);
        writePicture(part, shownPicture(part, time, time), place(part), time);
    }
    _out.text += "</g>";
}

void Poser::writeLimb(const Part& part) {
    const Bend bend = bendOf(*part.limb);
    const auto path = "M" + bend.start.text() + "Q" + bend.control.text() + " " + bend.end.text();
    pugi::xml_document scratch;
    auto stroke = scratch.append_child("path");
    stroke.append_attribute("d") = path.c_str();
    Hash hash = hashOf(path);
    for (const auto& [name, value] : part.limb->style) {
        stroke.append_attribute(name.c_str()) = value.c_str();
        hash = hashOf(name + value, hash);
    }
    // The id comes from the path and style, so equal limbs in different frames share a definition.
    const auto id = "limb" + std::to_string(hash);
    _library.define(id, _out, [&](Fragment& out) { Expander(_library, _clip.home, id, out).write(stroke); });
    writePicture(part, id, {.alpha = place(part).alpha}, timeOf(part));
}

void Poser::writeParticles(const Part& part) {
    const Placement parent = placementOf(part.parent);
    const auto& choices = part.emitter->choices;
    Part copy = part;
    for (const Particle& particle : particlesAt(part, timeOf(part))) {
        const double time = particle.progress;
        // A choice of .7 among 3 gives 2.1 and so the last picture; as a choice stays under 1, the
        // index never runs past the end.
        if (!choices.empty()) copy.showing = {{choices[static_cast<std::size_t>(particle.choice * choices.size())]}};
        const Matrix matrix = parent.matrix * Matrix::move(positionOf(part, time) + particle.offset) * particle.shape *
                              shapeOf(part, time);
        writePicture(part, shownPicture(copy, time, particle.age),
                     {matrix, parent.alpha * valueOf(part, Channel::alpha, time)}, time);
    }
}

void Poser::writePicture(const Part& part, const std::string& id, const Placement& placement, double time) {
    constexpr double INVISIBLE = 1e-3;
    // The determinant is an area, so it is held against the square of the smallest scale. Mirrored
    // pictures have a negative one, hence the abs.
    if (id.empty() || placement.alpha < INVISIBLE || std::abs(placement.matrix.determinant()) < INVISIBLE * INVISIBLE)
        return;
    _out.text += "<use" + attribute("href", "#" + id) + attribute("transform", placement.matrix.text());
    if (placement.alpha < 1) _out.text += attribute("opacity", toText(placement.alpha));
    if (const double tint = valueOf(part, Channel::tint, time); tint > 0)
        _out.text += reference("filter", tintFilter(part.tint, std::min(tint, 1.0)));
    _out.text += "/>";
}

std::string Poser::shownPicture(const Part& part, double time, double clipTime) {
    const auto& pictures = part.showing.pictures;
    const double position = std::clamp(part.showing.position.at(time), 0.0, pictures.size() - 1.0);
    const auto index = static_cast<std::size_t>(position);
    if (pictures[index] == NO_PICTURE) return {};
    // A position of 1.25 blends a quarter of the way from picture 1 to picture 2. The clamp leaves
    // no fraction at the last picture, so index + 1 exists here.
    if (const double share = position - index; share > 0 && pictures[index] != pictures[index + 1])
        return _library.blend(pictures[index], pictures[index + 1], share, _clip.home, _out);

    // Asks whether there are such motions and not for their value, since 0 is a frame too.
    if (std::ranges::count(part.motions, Channel::frame, &Motion::channel) > 0)
        clipTime = valueOf(part, Channel::frame, time);
    return _library.picture(pictures[index], _clip.home, _out, clipTime);
}

std::string Poser::effects(const Part& part) {
    std::string text;
    if (!part.filter.empty()) text += reference("filter", _library.picture(part.filter, _clip.home, _out));
    if (!part.blend.empty()) text += attribute("style", "mix-blend-mode:" + part.blend);
    if (!part.mask.empty()) {
        const auto stencil = _library.picture(part.mask, _clip.home, _out, timeOf(part));
        // The stencil hangs on the parent and not on the part, which can therefore move behind it.
        const auto use = "<use" + attribute("href", "#" + stencil) +
                         attribute("transform", placementOf(part.parent).matrix.text()) + "/>";
        const auto id = "mask" + std::to_string(hashOf(use));
        text += reference("mask", _library.define(id, _out, [&](Fragment& out) {
            out.text = "<mask" + attribute("id", id) +
                       R"( maskUnits="userSpaceOnUse" x="-2048" y="-2048" width="4096" height="4096">)" + use +
                       "</mask>";
        }));
    }
    return text;
}

std::string Poser::tintFilter(const std::string& colour, double amount) {
    const auto channels = _library.palette().channels(colour);
    std::string rows;
    for (std::size_t row = 0; row < channels.size(); ++row) {
        // Each colour becomes a mix: with an amount of .25 and a tint whose red is 1, red turns
        // into .75 of itself plus .25. The last row, added below, leaves alpha as it is.
        for (std::size_t column = 0; column < 4; ++column)
            rows += toText(column == row ? 1 - amount : 0) + " ";
        rows += toText(channels[row] * amount) + " ";
    }
    const auto id = "tint" + std::to_string(hashOf(rows));
    return _library.define(id, _out, [&](Fragment& out) {
        out.text = "<filter" + attribute("id", id) +
                   R"( x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB">)" +
                   "<feColorMatrix" + attribute("values", rows + "0 0 0 1 0") + "/></filter>";
    });
}

} // namespace baker
