#pragma once

#include "game/model/vo/IVo.h"

#include <map>
#include <memory>
#include <string>

namespace game {

class GameViewObject;

/// The first object that a proxy made of each class, by the class's short name. It owns none of them, or the first of
/// every kind would stay in memory for good.
struct RegisteredVO : IVo {
    std::map<std::string, std::weak_ptr<GameViewObject>, std::less<>> dicRegistered;
};

} // namespace game
