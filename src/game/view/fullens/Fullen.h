#pragma once

#include "game/view/fullens/IFullen.h"

namespace game {

/// The base of every crater. Its clip holds two variants, of which it shows one.
class Fullen : public IFullen {
public:
    Fullen() { needContent = true; }

    void create() override;
    void onTick(double step) override;

private:
    bool _isTweening = false;
};

class FunnelBG1 : public Fullen {};
class FunnelBG2 : public Fullen {};
class FunnelBG3 : public Fullen {};

} // namespace game
