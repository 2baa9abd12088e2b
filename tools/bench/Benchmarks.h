#pragma once

namespace bench {

// Each measures and prints its figures.

/// The engine alone: 2,000 moving sprites over a full background.
void sprites();

} // namespace bench
