#pragma once

// The proxies of what stands on the field without fighting.

#include "game/model/FieldObjectsProxy.h"

#include <map>
#include <memory>
#include <string>

namespace game {

class IDecor;
class IFullen;
class IMagic;
class IMessage;
class IResourceTF;
class IRoofTower;
class ITowerMenu;

class DecorsProxy : public FieldObjectsProxy<IDecor> {
public:
    static constexpr std::string_view NAME = "DecorsProxy";

    void addDecorToField(IDecor& decor);
    void removeDecorFromField(IDecor& decor);
    void removeAllDecors();

    void setCrowsKilledOnCurrLvl(int num);
    int getCrowsKilledOnCurrLvl() const;

    const SafeList<IDecor>& arrDecorsOnField() const { return objects(); }

private:
    std::map<std::string, int> _crowsKilledByLevel;
};

class MagicProxy : public FieldObjectsProxy<IMagic> {
public:
    static constexpr std::string_view NAME = "MagicProxy";

    void addMagicToField(IMagic& magic);
    void removeMagicFromField(IMagic& magic);
    void removeAllMagics();

    const SafeList<IMagic>& arrMagicsOnField() const { return objects(); }
};

/// Roofs have no tear-down of their own: they go with their towers.
class RoofTowerProxy : public FieldObjectsProxy<IRoofTower> {
public:
    static constexpr std::string_view NAME = "RoofTowerProxy";

    void addRoofTowerToField(IRoofTower& roofTower);
    void removeRoofTowerFromField(IRoofTower& roofTower, bool destroyLink = true);

    const SafeList<IRoofTower>& arrRoofTowersOnField() const { return objects(); }
};

/// Floating gold texts.
class ResourcesTFsProxy : public FieldObjectsProxy<IResourceTF> {
public:
    static constexpr std::string_view NAME = "ResourcesTFsProxy";

    void addResourseTFtoField(IResourceTF& resourceTF);
    void removeResourceTFfromField(IResourceTF& resourceTF);
    void removeAllRecourcesTFs();

    const SafeList<IResourceTF>& arrResourcesTFsOnField() const { return objects(); }
};

/// Craters.
class FullenProxy : public FieldObjectsProxy<IFullen> {
public:
    static constexpr std::string_view NAME = "FullenProxy";

    void addFullenToField(IFullen& fullen);
    void removeFullenFromField(IFullen& fullen);

    const SafeList<IFullen>& arrFullensOnField() const { return objects(); }
};

class MessageProxy : public FieldObjectsProxy<IMessage> {
public:
    static constexpr std::string_view NAME = "MessageProxy";

    void addMessageToField(IMessage& message);
    void removeMessageFromField(IMessage& message);
    void destroyViewObject(ViewClass vclass) override;

    const SafeList<IMessage>& arrMessages() const { return objects(); }
};

/// Keeps at most one tower menu open.
class TowerMenuProxy : public GameViewObjectsProxy {
public:
    static constexpr std::string_view NAME = "TowerMenuProxy";

    void addTowerMenuToField(ITowerMenu& towerMenu);
    /// Closes the current menu, at once or with its closing tween.
    void removeFromStage(bool immediately = false);
    /// Destroys the current menu and forgets it.
    void removeTowerMenuFromField();
    void destroyViewObject(ViewClass vclass) override;

private:
    std::shared_ptr<ITowerMenu> _current;
};

/// Only makes the bars; each lives and dies inside its owner.
class HealthBarProxy : public GameViewObjectsProxy {
public:
    static constexpr std::string_view NAME = "HealthBarProxy";
};

class ViewElementsProxy : public GameViewObjectsProxy {
public:
    static constexpr std::string_view NAME = "ViewElementsProxy";
};

} // namespace game
