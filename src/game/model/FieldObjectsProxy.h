#pragma once

#include "game/model/GameProxy.h"
#include "game/model/GameViewObjectsProxy.h"
#include "game/model/MediatorsRegistry.h"

#include <memory>
#include <string_view>

namespace game {

/// What the proxies of field objects share: the list of the live objects of contract `T`, in the order of placing, and
/// the way onto the field and off it.
template <class T>
class FieldObjectsProxy : public GameViewObjectsProxy {
protected:
    const SafeList<T>& objects() const { return _objects; }
    SafeList<T>& objects() { return _objects; }

    void list(T& object) { _objects.add(shared(&object)); }

    void placeOnLayer(T& object) {
        pGameProxy.addObjectToContainer(object);
        list(object);
    }

    template <class Container>
    void placeIn(Container& container, T& object) {
        container.addChild(shared(&object));
        list(object);
    }

    /// Drops the object's mediators and takes it off the list. Returns it, to keep it alive for the caller, or null
    /// when it was not listed.
    std::shared_ptr<T> unlist(T& object) {
        auto held = shared(&object);
        MediatorsRegistry::getInstance().removeMediatorRegistarion(object);
        return _objects.remove(&object) ? held : nullptr;
    }

    /// Unlists first, so a removal that the object's own death sets off finds nothing to do.
    std::shared_ptr<T> remove(T& object) {
        auto held = unlist(object);
        if (held) held->destroy();
        return held;
    }

    void removeAll() {
        for (const auto& object : _objects)
            remove(*object);
    }

    GameProxy& pGameProxy = proxy<GameProxy>();

private:
    SafeList<T> _objects;
};

} // namespace game
