/*
 * Turns a class name found in data into a ViewClass that can make the object. The first lookup
 * builds one table, whose keys join a package prefix to the class's short C++ name; later lookups
 * only read it. Both find() overloads end in that table, and a name that is not in it gives an
 * empty ViewClass instead of an error.
 */
#include "game/Imports.h"

#include "game/view/afterHitEffect/AfterHitEffect.h"
#include "game/view/afterMagicEffect/AfterMagicEffect.h"
#include "game/view/components/TowerSlot.h"
#include "game/view/components/UpgradeLine.h"
#include "game/view/debris/Debris.h"
#include "game/view/decors/DecorKinds.h"
#include "game/view/explosions/Explosion.h"
#include "game/view/fullens/Fullen.h"
#include "game/view/healthBars/HealthBar.h"
#include "game/view/magic/Magic.h"
#include "game/view/resources/Resource.h"
#include "game/view/shells/ShellBalistic.h"
#include "game/view/shells/ShellKinds.h"
#include "game/view/shootEffects/ShootEffects.h"
#include "game/view/subUnits/SubUnit.h"
#include "game/view/towers/TowerKinds.h"
#include "game/view/units/UnitBoss.h"
#include "game/view/units/UnitBossOrkTank.h"
#include "game/view/units/UnitDragon.h"
#include "game/view/units/UnitKinds.h"

#include <map>

namespace game::Imports {

namespace {

using ClassTable = std::map<std::string, ViewClass, std::less<>>;

// The key comes from the class itself: TowerBase entered under TOWERS becomes
// "view.towers.TowerBase". Renaming a C++ class therefore changes the name that data must use.
// Each class listed needs a default constructor, since ViewClass makes it with no arguments.
template <class... Classes>
void enter(ClassTable& table, std::string_view package) {
    // emplace keeps the first entry when a key comes twice, so a repeated name is ignored without
    // notice.
    for (const ViewClass& cl : {viewClass<Classes>()...})
        table.emplace(std::string{package} + cl.name(), cl);
}

// The package is whatever the call passes, not the C++ namespace or the folder. A class left out
// of these lists still compiles, but cannot be found by name.
ClassTable makeClassTable() {
    ClassTable table;
    enter<TowerRifles, TowerArchery, TowerBallista, TowerBase, TowerCannon, TowerDragon, TowerMagic, TowerRay,
          TowerRepair, TowerMines, TowerWall, AirPlatformSingle, AirPlatformLeft, AirPlatformRight, AirPlatformMiddle>(
        table, TOWERS);
    enter<UnitGoblin, UnitArcher, UnitOrc, UnitBat, UnitBrontosaurus, UnitKnight, UnitShaman, UnitOgr, UnitDragon,
          UnitDragonGreen, UnitDragonRed, UnitRhino, UnitBomber, UnitCatapult, UnitRam, UnitBarrel, UnitBossSummoner,
          UnitBossOrkTank, UnitBossKnight, UnitBossDragon>(table, UNITS);
    enter<SubUnitArcher>(table, SUB_UNITS);
    enter<ShellBullet, ShellBalistic, ShellCannon, ShellMagic, ShellRay, ShellBallista, ShellMine, ShellUnitArrow,
          ShellTowerArrow, ShellFireBall, ShellDragonFire, ShellDragonFireGreen, ShellDragonFireRed, ShellBomb,
          ShellRock, ShellBossCannon, ShellRocket>(table, SHELLS);
    enter<ExplosionCannon, ExplosionMine, ExplosionMagic, ExplosionDieTower, ExplosionUnitBat, ExplosionRay,
          ExplosionBossAirShoot, ExplosionAfterDeadBig, ExplosionAfterDeadSmall, ExplosionDropTower>(table, EXPLOSIONS);
    enter<DebrisUnitGoblin, DebrisUnitArcher, DebrisUnitOrc, DebrisTowerBeige, DebrisTowerBlue, DebrisTowerPurple,
          DebrisTowerGrey, DebrisTowerRed, DebrisTowerOrange, DebrisTowerWhite, DebrisUnitBronto, DebrisUnitKnight,
          DebrisUnitShaman, DebrisUnitOgr, DebrisUnitDragon>(table, DEBRIS);
    enter<ShootEffectMine, ShootEffectMagic, ShootEffectRifle, ShootEffectCannon>(table, SHOOT_EFFECTS);
    enter<AfterHitEffectInBody, AfterHitEffectSparks, AfterHitEffectFire>(table, AFTER_HIT_EFFECT);
    enter<AfterMagicEffectFire, AfterMagicEffectFreeze, AfterMagicEffectRepair>(table, AFTER_MAGIC_EFFECT);
    enter<FunnelBG1, FunnelBG2, FunnelBG3>(table, FULLENS);
    enter<MagicFreeze, MagicFire, MagicRepair>(table, MAGIC);
    enter<ResourceGold, ResourceCristal, ResourceRock, ResourceTree>(table, RESOURCES);
    enter<HealthBarTower, HealthBarUnit, HealthBarKing>(table, HEALTH_BARS);
    enter<DecorArrow, DecorBird, DecorIceMan, DecorMashroom, DecorPyramid, DecorSheep, DecorSkull, DecorSnowman,
          DecorTurtle>(table, DECORS);
    enter<TowerSlot, UpgradeLine>(table, COMPONENTS);
    return table;
}

} // namespace

// The prefix already ends in a dot, so className must not begin with one. The joined string is
// temporary, which is fine because the result is returned by value and does not refer to it.
ViewClass find(std::string_view package, std::string_view className) {
    return find(std::string{package}.append(className));
}

ViewClass find(std::string_view qualifiedName) {
    // Built on first use, not at program start, so it does not depend on the order in which other
    // static objects are initialised. The table's std::less<> lets the lookup below take a
    // string_view without making a string.
    static const ClassTable table = makeClassTable();
    const auto found = table.find(qualifiedName);
    // Callers should test the result before make(), which throws for an empty ViewClass.
    return found == table.end() ? ViewClass{} : found->second;
}

} // namespace game::Imports
