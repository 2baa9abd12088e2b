// Lets a browser test look at the running game as `window.probe`. It only looks: the test acts through the pointer.

#include "engine/Engine.h"
#include "game/model/GameProxy.h"
#include "game/view/Gate.h"
#include "game/view/components/SaveSlot.h"
#include "playtest/GameState.h"

#include <emscripten/bind.h>
#include <emscripten/em_asm.h>

namespace {

using emscripten::val;

val toScript(engine::Point point) {
    val result = val::object();
    result.set("x", point.x);
    result.set("y", point.y);
    return result;
}

/// On the stage, the centre of the topmost visible object that passes the test; null for none.
val centerWhere(const std::function<bool(engine::DisplayObject&)>& test) {
    val center = val::null();
    playtest::forEachVisible([&](engine::DisplayObject& object) {
        if (test(object)) center = toScript(object.getBounds(nullptr).center());
    });
    return center;
}

std::string state() {
    return playtest::GameState::read().toJson();
}

bool isGateUp() {
    return !centerWhere([](auto& object) { return dynamic_cast<game::Gate*>(&object) != nullptr; }).isNull();
}

val centerOf(const std::string& name) {
    return centerWhere([&](auto& object) { return object.name == name; });
}

val centerOfSaveSlot(const std::string& id) {
    return centerWhere([&](auto& object) {
        const auto* slot = dynamic_cast<game::SaveSlot*>(&object);
        return slot && slot->id.ends_with(id);
    });
}

val centerOfCell(int row, int column) {
    const auto& field = engine::proxy<game::GameProxy>();
    return toScript(engine::Point{column + 0.5, row + 0.5} * field.cellSize - field.pOffsetC);
}

} // namespace

EMSCRIPTEN_BINDINGS(probe) {
    emscripten::function("state", &state);
    emscripten::function("isGateUp", &isGateUp);
    emscripten::function("centerOf", &centerOf);
    emscripten::function("centerOfSaveSlot", &centerOfSaveSlot);
    emscripten::function("centerOfCell", &centerOfCell);
    EM_ASM(window.probe = Module;);
}
