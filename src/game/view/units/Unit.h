#pragma once

#include "game/model/vo/ShotParams.h"
#include "game/view/Motion.h"
#include "game/view/units/IUnit.h"

namespace game {

class IHealthBar;

/// What sets one kind of unit apart besides its record and its pictures.
struct UnitTraits {
    /// Of the health bar, from the top middle of the picture.
    Point barShift;
    /// Of the ice block, from the unit's middle, for a unit that came from the left; mirrored for any other.
    Point iceShift;
    SoundList soundsAtack;
    SoundList soundsDie;
};

/// The base of every unit kind. Its clip is its clock: the frames before `prepareAtackFrame` loop while it walks, those
/// after it loop while it has a target, and one blow or shot comes on a fixed frame of each pass.
class Unit : public IUnit {
public:
    explicit Unit(UnitTraits traits = {});

    void create() override;
    void onTick(double step) override;

    void setUnitVO(const UnitVO* record) override;
    void setHp(double value) override;
    void setArmor(double value) override;
    void setIsFrozen(bool value) override;
    void freeze(double time) override;
    void setFire(double fireDamage, double time) override;
    void stopPlayContent() override;
    void resumePlayContent() override;

    /// Both are called on every tick with a target, and strike when their moment has come.
    virtual void atack(const std::optional<ShotParams>& params);
    void meleeAtack();

    const std::shared_ptr<IHealthBar>& healthBar() const { return _healthBar; }
    /// Also moves the bar to its place over the unit.
    void setHealthBar(std::shared_ptr<IHealthBar> bar);
    bool isShowBars() const { return _isShowBars; }
    /// A bar that is shown hides again after `showHealthBarTime`.
    void setIsShowBars(bool show);

    /// It has never had a target.
    bool isFirstAtack = true;
    /// The target stands at or to the right of it.
    bool isOnRight = false;
    /// The second weapon of a kind that has two.
    std::string sheelAdditionallyId;
    double damageAdditionally = UNSET;

protected:
    void onDestroy() override;

    /// Where the debris is thrown from.
    virtual Point afterDeadEffectPoint() const { return {x, y + height() / 2}; }
    /// What its death leaves behind.
    void createExplosion();
    void createDebris();
    void createResources();

    /// Fires the unit's shell, unless it already has in this pass of the attack loop.
    void fireOnce(const std::optional<ShotParams>& params);
    /// False when the catalogue has no such shell.
    bool fire(std::string_view shellId, double shellDamage, ViewClass cl = {}, std::optional<ShotParams> params = {});
    void faceTarget();
    /// Bobs a flyer's picture; the unit itself stays put.
    void hover();
    /// Counts down the time the health bar stays shown.
    void barsInitialization(double step);
    /// Links the health bar once it has been put into the container.
    void setHealthBarType();
    /// Adds a part that runs on the animation clock and stands still whenever the unit does.
    std::shared_ptr<MovieClip> addMovingPart(std::string_view clipName, Point at = {});

    /// Holds the first frame of the attack loop instead of attacking.
    bool disableAtack = false;

private:
    bool isAtAtackFrame() const { return content && content->currentFrame() == atackFrame - 2; }
    void countSpellTimes(double step);
    void fight();

    Point _barShift;
    Point _iceShift;
    Point _pHB;
    std::shared_ptr<IHealthBar> _healthBar;
    std::vector<std::shared_ptr<MovieClip>> _movingParts;
    Bob _hover;
    bool _isShowBars = false;
    /// Seconds until the bar hides, the ice melts and the flames go out.
    double _hpTime = 0;
    double _freezeTime = 0;
    double _fireTime = 0;
};

} // namespace game
