#pragma once

#include "game/view/resourceTF/IResourceTF.h"

namespace game {

/// Writes its amount; ResourcesTFsMediator makes it rise and fade.
class ResourceTF : public IResourceTF {
public:
    void create() override;
};

} // namespace game
