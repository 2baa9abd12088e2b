#pragma once

#include "engine/display/MovieClip.h"
#include "game/model/data/Constants.h"
#include "game/model/data/GameIDs.h"
#include "game/model/data/SoundIDS.h"
#include "game/view/GameViewObject.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class GameParticle;
class Tile;

/// What every holder may know about an object on the field.
///
/// Links between objects keep their other end readable after its death: a shell still asks where its dead shooter
/// stood. Links that could close a circle are either weak or dropped by destroy().
class IViewElement : public GameViewObject {
public:
    /// One tick of the game, `step` seconds long.
    virtual void onTick(double step) = 0;

    /// Where this object's shots start, in stage coordinates.
    const std::optional<Point>& shellPoint() const { return _shellPoint; }
    /// Takes a point in the object's own coordinates, as it stands and faces now.
    void setShellPoint(Point local) { _shellPoint = localToGlobal(local); }

    /// Whether create() loads the clip named by `id`.
    bool needContent = false;
    /// The data id, such as "TowerArchery".
    std::string id;
    std::shared_ptr<engine::MovieClip> content;
    /// The side of an attacker and of what it fires.
    ShellGroup shellGroup{};
    /// The maker: a shell's shooter, a rider's carrier, an allied dragon's tower.
    std::shared_ptr<IViewElement> bornInElement;
    bool isDead = false;
    /// The emitter that follows this object; ParticleProxy owns it.
    std::weak_ptr<GameParticle> gameParticle;
    /// A radius in cells for explosions and spells, a spread in pixels for debris.
    double range = UNSET;
    std::vector<Tile*> arrTilesToSearch;
    /// The maker of an explosion stood to its left.
    bool biElementOnLeft = false;
    SoundList arrSoundsCreated;
    SoundList arrSoundsEnded;
    bool isSoundPlayed = false;
    /// The frame that onTick() last showed. A change shows from the next tick, on the frame after it.
    int frameStep = 0;
    bool playContent = true;
    /// The field layer the object is put into.
    Layer containerId{};

private:
    std::optional<Point> _shellPoint;
};

} // namespace game
