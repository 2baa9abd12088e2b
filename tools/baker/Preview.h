#pragma once

#include "baker/Bitmap.h"

#include <iosfwd>

namespace baker {

class Library;

struct PreviewOptions {
    /// Clips, .art files or drawings.
    std::vector<std::string> subjects;
    double zoom = 1;
    int first = 0, last = 9999, step = 1;
    /// 0: as many as fit across the sheet.
    int columns = 0;
    std::string back = "#a9c4cf";
    bool grid = false;
};

/// A contact sheet for the artist. Tells `report` how far each clip's ink reaches.
Bitmap preview(Library& library, const PreviewOptions& options, std::ostream& report);

} // namespace baker
