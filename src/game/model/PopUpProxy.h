#pragma once

#include "game/model/GameViewObjectsProxy.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/forms/popUp/IPopUp.h"

#include <string_view>

namespace game {

/// Makes the Ok/No questions. Of each class, the first one shown is the one that can be hidden.
class PopUpProxy : public GameViewObjectsProxy {
public:
    static constexpr std::string_view NAME = "PopUpProxy";

    void createViewObject(const ShowPopUp& request) {
        postNotification(
            ADD_TO_STAGE_POP_UP,
            {.p = makeViewObject<IPopUp>(request.p), .m = request.m, .fok = request.fok, .fno = request.fno});
    }
};

} // namespace game
