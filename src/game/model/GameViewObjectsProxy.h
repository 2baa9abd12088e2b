#pragma once

#include "game/Engine.h"
#include "game/ViewClass.h"
#include "game/model/vo/RegisteredVO.h"

#include <memory>
#include <string_view>

namespace game {

class GameViewObject;

/// A proxy through which display objects of one kind come and go. Creation takes the kind's own data, so only
/// destruction is part of the contract.
class IGameViewObjectsProxy : public engine::Proxy {
public:
    virtual void destroyViewObject(ViewClass vclass) = 0;
};

/// Makes objects from their class, and remembers the first of each class so that it can be destroyed by class.
class GameViewObjectsProxy : public IGameViewObjectsProxy {
public:
    /// Makes the object and posts the follow-up `com`, whose body is the object and then `data`.
    template <class Data, class Body>
    void createViewObject(ViewClass vclass, const Data& data, const Notification<Body>& com) {
        postNotification(com, Body{NewObject{makeViewObject(vclass)}, data});
    }

    /// Destroys the registered object of the class, if there is one.
    void destroyViewObject(ViewClass vclass) override;

    /// Registers an object that a layout made, unless its class has an entry.
    void addGameDisplayObjectInDicFromStage(GameViewObject& gameDisplayObject);

    RegisteredVO regVO;

protected:
    /// A new object, registered when its class has no entry.
    std::shared_ptr<GameViewObject> makeViewObject(ViewClass vclass);

    /// The same as the contract `T`. Throws when the class is of another kind.
    template <class T>
    std::shared_ptr<T> makeViewObject(ViewClass vclass) {
        return NewObject{makeViewObject(vclass)};
    }

private:
    /// Converts to whichever contract its receiver holds objects by.
    struct NewObject {
        std::shared_ptr<GameViewObject> object;

        template <class T>
        operator std::shared_ptr<T>() const {
            return {object, &dynamic_cast<T&>(*object)};
        }
    };
};

} // namespace game
