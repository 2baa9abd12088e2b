#pragma once

#include "game/model/vo/IVo.h"

#include <map>
#include <memory>
#include <string>

namespace game {

class GameViewObject;

/// The first object that a proxy made of each class, by the class's short name.
struct RegisteredVO : IVo {
    std::map<std::string, std::shared_ptr<GameViewObject>, std::less<>> dicRegistered;
};

} // namespace game
