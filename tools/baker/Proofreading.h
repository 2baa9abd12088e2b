#pragma once

#include <string_view>

namespace baker {

// SVG leaves out whatever it cannot read and says nothing, so a slip of the pen would only show as a hole in some
// picture. These raise an Error instead.

void checkElementName(std::string_view name);
void checkPathData(std::string_view data);

} // namespace baker
