#pragma once

#include "game/view/mediators/ViewElementsMediator.h"

namespace game {

struct AddExplosion;
struct AddJolting;

/// Places explosions and has their damage dealt. It also keeps the field's one shake, which every new explosion and
/// every request for a shake replaces.
class ExplosionsMediator : public CollectionMediator<ExplosionsMediator> {
public:
    static constexpr std::string_view NAME = "ExplosionsMediator";

    void interests(Interests& on) override;

private:
    void tickTimer(double step) override;
    void addExplosion(const AddExplosion& body);
    void startJolting(const AddJolting& jolting);
    void stopJolting();

    double _joltingTime = 0;
    double _joltingPower = 0;
    bool _isJolting = false;
};

} // namespace game
