#pragma once

#include "framework/depositary/MorvaneGameFrameworkAbstractAtlasDepositary.h"

namespace framework {

/// The framework's own depositary. It has no atlas: the service modules rasterise their symbols through it.
class AddonsDepositary : public MorvaneGameFrameworkAbstractAtlasDepositary {
public:
    static constexpr std::string_view NAME = "addon_atlas";

    AddonsDepositary() : MorvaneGameFrameworkAbstractAtlasDepositary(NAME, {}, {}) {}
};

} // namespace framework
