#pragma once

namespace game {

/// A record. Catalogue records last for the whole run and have nothing to clear; the screens' records do.
struct IVo {
    virtual ~IVo() = default;
    virtual void clear() {}
};

} // namespace game
