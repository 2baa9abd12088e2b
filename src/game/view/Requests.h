#pragma once

#include "game/model/data/NotificationsConsts.h"

#include <string_view>

namespace game {

// What field objects ask to have made. Each takes an id from a record and fills in the class and the catalogue entry
// that go with it; an empty id asks for nothing.

/// Whether an id that may name several kinds of thing names an explosion.
bool isExplosionId(std::string_view id);

/// False when the catalogue has no such shell. A class already set in the request is kept.
bool requestShell(std::string_view shellId, CreateShell request);
/// A record already set in the request is kept.
void requestExplosion(std::string_view explosionId, CreateExplosion request);
void requestDebris(std::string_view debrisId, Point p);

} // namespace game
