/*
 * Gives a tower its behaviour on the field: a tick runs down the cooldown and, with a target,
 * sends requests for a shell and a shooting effect. setTowerVO() must come before create(), since
 * init() takes the firing rate from the copied values. Health comes in through setHp() or
 * upgrade(), and both redraw the fires from the share that is left. The health bar is looked for
 * tick after tick until one turns up in the container.
 */
#include "game/view/towers/Tower.h"

#include "game/Imports.h"
#include "game/controller/managers/TowersManager.h"
#include "game/model/Repositories.h"
#include "game/model/vo/TowerRecords.h"
#include "game/model/vo/TowerVO.h"
#include "game/utils/GameUtils.h"
#include "game/view/Requests.h"
#include "game/view/healthBars/HealthBar.h"

#include <array>

namespace game {

namespace {

struct DamageFire {
    Point position;
    /// The share of full health below which it burns.
    double threshold;
};

// Listed in the order of `_fires`, which updateFires() relies on. With a full health of 200 the
// first burns below 150 and the second below 100.
constexpr std::array<DamageFire, 2> DAMAGE_FIRES{{{{57, 10}, 0.75}, {{20, 15}, 0.5}}};

} // namespace

void Tower::setTowerVO(const TowerVO* record) {
    _towerVO = record;
    containerId = GameIDs::CONTAINER_TOWERS_AND_ELEMENTS;
    // Without a record the values copied earlier stay as they are.
    if (!record) return;
    atackRange = record->atackRange;
    atackRate = record->atackRate;
    towerType = record->towerType;
    shootDirection = record->shootDirection;
    shootEffectId = record->shootEffectId;
    isNonTargeted = record->isNonTargeted;
    sheelId = record->sheelId;
    damage = record->damage;
    dieExplosionId = record->dieExplosionId;
    debrisId = record->debrisId;
    targetType = record->targetType;
    explosionRange = record->explosionRange;
    slaveUnitId = record->slaveUnitId;
    slaveCd = record->slaveCd;
}

void Tower::create() {
    ITower::create();
    init();
    createFires();
    useHandCursor = true;
}

void Tower::init() {
    if (!_towerVO) return;
    shellGroup = Constants::GROUP_PLAYER;
    // startTime is what resetCallDown() reloads; a tower without a shell keeps its cooldown
    // untouched here.
    if (!sheelId.empty()) startTime = callDown = atackRate;
    isAirPlatform = false;
}

void Tower::upgrade(const UpgradeValues& data) {
    _hp = data.hp;
    maxHealth = toInt(data.hp);
    // For a tower with a shell this restarts the running cooldown too, from the atackRate held
    // now, so a new record has to be set before.
    init();
    startTime = atackRate;
    updateFires();
}

void Tower::onTick(double step) {
    callDown -= step;
    if (target()) shoot();
    setHealthBar();
}

void Tower::shoot(const std::optional<ShotParams>& params) {
    if (!isLoaded() || !isOnTile) return;
    callCreateShellCommand(params);
    callCreateShootEffectCommand(params);
    isFirstAtack = false;
    // The overshoot is dropped: at a rate of 1 and ticks of 0.3, callDown goes 0.7, 0.4, 0.1,
    // -0.2, so the next shot comes after 1.2 seconds.
    resetCallDown();
}

void Tower::callCreateShellCommand(const std::optional<ShotParams>& params) {
    requestShell(sheelId,
                 {.biElement = shared(this), .target = target(), .pr = params, .damage = damage, .group = shellGroup});
}

void Tower::callCreateShootEffectCommand(const std::optional<ShotParams>& params) {
    if (shootEffectId.empty()) return;
    postNotification(CREATE_SHOOT_EFFECTS,
                     {.cl = Imports::find(Imports::SHOOT_EFFECTS, shootEffectId),
                      .shVo = ShootEffectsRepository::getInstance().getShootEffectsInfo(shootEffectId),
                      .creationPoint = params ? TowersManager::getCreationCoordsForSide(*this, params->sideLeft)
                                              : TowersManager::getCreateionPointForShootEffect(*this),
                      .isOnRight = params ? params->sideLeft : TowersManager::isTargetRight(*this)});
}

void Tower::setHp(double newHp) {
    // updateFires() reads `_hp`, so it must be stored first.
    _hp = newHp;
    updateFires();
    if (_healthBar) _healthBar->update(newHp);
}

void Tower::setHealthBar(std::shared_ptr<IHealthBar> bar) {
    _healthBar = std::move(bar);
    if (_healthBar) _healthBar->setPosition(pHB);
}

void Tower::setHealthBar() {
    if (_healthBar) return;
    auto* bar = GameUtils::getObjectInContainer<HealthBarTower>(container.get());
    if (!bar) return;
    setHealthBar(shared(bar));
    // The tower may have been hurt before its bar arrived.
    bar->health = maxHealth;
    bar->update(_hp);
}

void Tower::createFires() {
    for (const DamageFire& spot : DAMAGE_FIRES) {
        const auto& fire = _fires.emplace_back(addClip("AssetFireBig", spot.position));
        fire->touchable = false;
        // Stays hidden until updateFires() finds the health low enough.
        fire->visible = false;
        engine::juggler().add(*fire);
    }
}

void Tower::updateFires() {
    for (std::size_t i = 0; i < _fires.size(); ++i) {
        MovieClip& fire = *_fires[i];
        // A tower at exactly 0.75 does not burn yet, and one with no full health set shows no
        // fire.
        fire.visible = maxHealth > 0 && _hp / maxHealth < DAMAGE_FIRES[i].threshold;
        if (fire.visible)
            fire.play();
        else
            fire.stop();
    }
}

void Tower::pauseFires(bool pause) {
    for (const auto& fire : _fires) {
        if (pause)
            fire->pause();
        else
            fire->play();
    }
}

void Tower::onDestroy() {
    // A tower taken away with health left just vanishes.
    if (_hp <= 0) {
        // With x 100, y 200, a width of 60 and a height of 80 this is (130, 220).
        const Point deathPoint{x + width() / 2, y + height() / 4};
        requestExplosion(dieExplosionId, {.p = deathPoint, .group = shellGroup});
        requestDebris(debrisId, deathPoint);
    }
    _fires.clear();
    if (_healthBar) _healthBar->destroy();
    _healthBar.reset();
}

} // namespace game
