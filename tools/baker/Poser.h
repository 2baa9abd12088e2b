#pragma once

#include "baker/Clip.h"
#include "baker/Fragment.h"

namespace baker {

class Library;

/// Writes one frame of a clip as SVG: works out where each part stands and what it shows.
class Poser {
public:
    Poser(Library& library, const Clip& clip, int frame, Fragment& out);

    void write();

private:
    struct Placement {
        Matrix matrix;
        double alpha = 1;
    };
    /// A limb's centre line, a quadratic curve.
    struct Bend {
        Point start, control, end;
    };

    double timeOf(const Part& part) const;
    Placement placementOf(const std::string& name);
    Placement place(const Part& part);
    Bend bendOf(const Limb& limb);

    void writePart(const Part& part);
    void writeLimb(const Part& part);
    void writeParticles(const Part& part);
    void writePicture(const Part& part, const std::string& id, const Placement& placement, double time);
    std::string shownPicture(const Part& part, double time, double clipTime);
    std::string effects(const Part& part);
    std::string tintFilter(const std::string& colour, double amount);

    Library& _library;
    const Clip& _clip;
    int _frame;
    Fragment& _out;
    std::size_t _depth = 0;
};

} // namespace baker
