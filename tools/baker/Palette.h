#pragma once

#include <array>
#include <map>
#include <string>

namespace baker {

struct Tones {
    std::string light, mid, shade;
};

/// The named colours and three-tone materials that all drawings share.
class Palette {
public:
    void addColour(const std::string& name, const std::string& colour);
    void addMaterial(const std::string& name, const Tones& tones);

    /// The colour of that name; #rrggbb, `none` and `currentColor` are given back as they are.
    std::string colour(const std::string& name) const;
    /// The tones for a `paint`: a material, one colour to derive them from, or three colours.
    Tones tones(const std::string& paint) const;
    /// Red, green and blue from 0 to 1.
    std::array<double, 3> channels(const std::string& name) const;

private:
    std::string mix(const std::string& from, const std::string& to, double share) const;

    std::map<std::string, std::string> _colours;
};

} // namespace baker
