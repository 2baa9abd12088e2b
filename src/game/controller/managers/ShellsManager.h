#pragma once

#include "game/Engine.h"

#include <optional>

namespace game {

class IShell;
class ShellsProxy;
class IViewElement;

/// Finds what each flying shell hits and ends the shells whose time is up. The damage itself is dealt by
/// UnitsManager and TowersManager.
class ShellsManager : public engine::Singleton<ShellsManager> {
public:
    ShellsManager();

    /// Ends every shell whose time is up, with its explosion or hit effect.
    void checkForTimeLeft();
    /// The hit pass.
    void checkHitWithObject();
    /// Drops the shell's target when that has left the field.
    static void checkTargetOnField(IShell& shell);
    /// The target is about to go: no shell flies at it any more.
    void resetTarget(const IViewElement& target);

    /// Where a tower's shell starts; units have a shell point of their own.
    static std::optional<Point> getCreateionPointForShell(const IShell& shell);
    static std::optional<Point> getCreationCoordsForSide(const IShell& shell, bool sideLeft);
    static bool isTargetRight(const IShell& shell);

private:
    ShellsProxy& _shellsProxy;
};

} // namespace game
