#pragma once

#include "game/model/vo/LevelRecords.h"

namespace game {

class DataElement;

/// Reads one `level` element for a field of this size. Throws a DataError for a level that could not be played to an
/// end, so that a slip in the file shows at launch and not in the middle of a battle.
LevelRecord readLevel(const DataElement& level, int rows, int columns);

} // namespace game
