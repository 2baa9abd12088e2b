/*
 * Keeps the sums by resource id, fills them from the game config at the start, and places pick-ups
 * in the field container.
 */
#include "game/model/ResourcesProxy.h"

#include "engine/display/Sprite.h"
#include "game/model/data/DataFile.h"
#include "game/model/data/XMLassets.h"
#include "game/view/resources/IResource.h"

namespace game {

void ResourcesProxy::setStartResources() {
    const DataFile config = XMLassets::getGameConfigXML();
    for (const DataElement& resource : config.root().child("startResources").children("resources"))
        addResource(resource.attribute("id").text(), resource.attribute("num").integer());
}

void ResourcesProxy::addResource(std::string_view id, int value, int sc) {
    // The first `sc` that is not 0 stays: calls with 0, 5 and 8 leave unitsCost at 5, while
    // currMoneyOfLvl grows by 13.
    if (unitsCost == 0) unitsCost = sc;
    dicStartResourcesCount[std::string(id)] = value;
    currMoneyOfLvl += sc;
}

int ResourcesProxy::getResourceSum(std::string_view id) const {
    const auto found = dicStartResourcesCount.find(id);
    // An id without a sum counts as 0, and asking adds no entry.
    return found == dicStartResourcesCount.end() ? 0 : found->second;
}

void ResourcesProxy::addResourseToField(IResource& resource) {
    placeIn(*pGameProxy.fieldContainer(), resource);
}

void ResourcesProxy::removeResourceFromField(IResource& resource) {
    remove(resource);
}

} // namespace game
