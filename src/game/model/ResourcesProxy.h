#pragma once

#include "game/model/FieldObjectsProxy.h"

#include <map>
#include <string>
#include <string_view>

namespace game {

class IResource;

/// Holds the player's sums by resource id, the money won in the current level, and the pick-ups lying on the field.
class ResourcesProxy : public FieldObjectsProxy<IResource> {
public:
    static constexpr std::string_view NAME = "ResourcesProxy";

    /// Sets every sum to what a new game starts with.
    void setStartResources();
    /// Sets a sum to `value`, of which `sc` has just been earned.
    void addResource(std::string_view id, int value, int sc = 0);
    int getResourceSum(std::string_view id) const;

    void addResourseToField(IResource& resource);
    void removeResourceFromField(IResource& resource);
    const engine::SafeList<IResource>& arrResourcesOnField() const { return objects(); }

    /// The first reward of the run.
    int unitsCost = 0;
    int currMoneyOfLvl = 0;
    /// The sums by resource id.
    std::map<std::string, int, std::less<>> dicStartResourcesCount;
};

} // namespace game
