#pragma once

#include "game/view/magic/IMagic.h"

#include <string_view>

namespace game {

/// The base of the spells, which differ here only in icon and sound; what they do is up to MagicsManager.
class Magic : public IMagic {
public:
    void create() override;
    void setMagicsVO(const MagicsVO* record) override;
    void playAnimation() override;
    void createRadiusCircle(double radius) override;

protected:
    Magic(std::string_view iconId, SoundId sound);

private:
    std::string_view _iconId;
    std::shared_ptr<MovieClip> _circle;
};

class MagicFire : public Magic {
public:
    MagicFire() : Magic("AssetIconMagicFire", SoundIDS::SOUND_MAGIC_FIRE) {}
};

class MagicFreeze : public Magic {
public:
    MagicFreeze() : Magic("AssetIconMagicFreeze", SoundIDS::SOUND_MAGIC_FREEZE) {}
};

class MagicRepair : public Magic {
public:
    MagicRepair() : Magic("AssetIconMagicRepair", SoundIDS::SOUND_MAGIC_REPAIR) {}
};

} // namespace game
