#pragma once

#include "platform/Picture.h"

#include <string_view>

namespace framework {

/// Registers a bitmap font for the rest of the run, under the name that its description gives.
class MorvaneGameFrameworkAbstractFontDepositary {
protected:
    /// Does nothing without a description, and throws std::invalid_argument when that is not XML.
    MorvaneGameFrameworkAbstractFontDepositary(std::string_view description, platform::Picture picture);
};

} // namespace framework
