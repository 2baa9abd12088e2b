/*
 * Completes a partly filled request with the class and the catalogue record for its id, then posts
 * it as a notification. Requests are taken by value, so the caller's copy stays unchanged.
 */
#include "game/view/Requests.h"

#include "game/Imports.h"
#include "game/model/Repositories.h"

namespace game {

bool isExplosionId(std::string_view id) {
    return id.find("Explosion") != std::string_view::npos;
}

bool requestShell(std::string_view shellId, CreateShell request) {
    request.shVo = ShellsRepository::getInstance().getShellinfoById(shellId);
    // An unknown shell ends here, before anything is posted, so the caller can react to the false.
    if (!request.shVo) return false;
    if (!request.cl) request.cl = Imports::find(Imports::SHELLS, shellId);
    postNotification(CREATE_SHELL, request);
    return true;
}

void requestExplosion(std::string_view explosionId, CreateExplosion request) {
    if (explosionId.empty()) return;
    // Replaces any class the caller set, unlike requestShell(), which keeps it.
    request.cl = Imports::find(Imports::EXPLOSIONS, explosionId);
    if (!request.exVo) request.exVo = ExplosionRepository::getInstance().getExplostionInfoById(explosionId);
    postNotification(CREATE_EXPLOSION, request);
}

void requestDebris(std::string_view debrisId, Point p) {
    if (debrisId.empty()) return;
    postNotification(CREATE_DEBRIS, {.cl = Imports::find(Imports::DEBRIS, debrisId),
                                     .boVo = DebrisRepository::getInstance().getDebrisInfoById(debrisId),
                                     .p = p});
}

} // namespace game
