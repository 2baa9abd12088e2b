#pragma once

#include "engine/display/DisplayObjectContainer.h"

#include <algorithm>
#include <cmath>
#include <typeindex>
#include <vector>

namespace game {

/// Small questions of geometry and of the display list that the rules and the screens keep asking.
class GameUtils {
public:
    GameUtils() = delete;

    static void bringToFront(const engine::DisplayObject& object);
    /// To index 1, not 0: a layer's backdrop stays behind it.
    static void bringToBack(const engine::DisplayObject& object);

    /// Between the objects' own positions, whatever spaces those are in.
    static double getDistance(const engine::DisplayObject& a, const engine::DisplayObject& b) {
        return getDistanceBetweenPoints(a.position(), b.position());
    }
    static double getDistanceBetweenPoints(engine::Point a, engine::Point b) {
        const engine::Point d = a - b;
        return std::sqrt(d.x * d.x + d.y * d.y);
    }
    static double getHorizontalDistanceBetweenPoints(engine::Point a, engine::Point b) { return std::abs(a.x - b.x); }

    /// Whether the bounds overlap, each taken in its own parent's space, once `a` has lost the offsets on its right and
    /// at its bottom.
    static bool hitTestObjects(const engine::DisplayObject& a, const engine::DisplayObject& b, double widthOffset = 1,
                               double heightOffset = 1);

    template <class T>
    static std::type_index getClass(const T& object) {
        return typeid(object);
    }

    /// The object itself or its nearest ancestor that is a T. Takes an event's target as it comes.
    template <class T>
    static T* getParentObjectByClass(engine::EventDispatcher* start) {
        for (auto* object = dynamic_cast<engine::DisplayObject*>(start); object; object = object->parent())
            if (T* found = dynamic_cast<T*>(object)) return found;
        return nullptr;
    }

    /// The backmost child that is a T.
    template <class T>
    static T* getObjectInContainer(const engine::DisplayObjectContainer* container) {
        if (!container) return nullptr;
        for (const auto& child : container->children())
            if (T* found = dynamic_cast<T*>(child.get())) return found;
        return nullptr;
    }

    /// Each element once, in the reverse order of their last occurrences.
    template <class T>
    static std::vector<T> getArrayWithoutSameElements(const std::vector<T>& list) {
        std::vector<T> result;
        for (auto element = list.rbegin(); element != list.rend(); ++element)
            if (std::find(result.begin(), result.end(), *element) == result.end()) result.push_back(*element);
        return result;
    }

    /// Of a key that several maps hold, the last one's value is kept.
    template <class Map>
    static Map mergeObjects(const std::vector<const Map*>& maps) {
        Map result;
        for (const Map* map : maps) {
            if (!map) continue;
            for (const auto& [key, value] : *map)
                result.insert_or_assign(key, value);
        }
        return result;
    }

    template <class Collection>
    static bool isObjectContainsValues(const Collection* collection) {
        return collection && !collection->empty();
    }
};

} // namespace game
