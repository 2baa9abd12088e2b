#include "platform/Host.h"

namespace platform {

// SplitMix64. The standard library's distributions differ between its implementations, and would break replays.
double Random::next() {
    _state += 0x9e3779b97f4a7c15;
    std::uint64_t bits = _state;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    bits ^= bits >> 31;
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

} // namespace platform
