#pragma once

#include "engine/core/Numbers.h"

#include <pugixml.hpp>

namespace engine {

/// An attribute as a number, whatever the locale; `fallback` when it is absent or is no number.
inline double numberOf(const pugi::xml_node& element, const char* attribute, double fallback = 0) {
    return parseNumber(element.attribute(attribute).value()).value_or(fallback);
}

} // namespace engine
