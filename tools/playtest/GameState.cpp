/*
 * Takes a snapshot of the screen and the game's proxies and writes it as one line of JSON. Forms
 * and components are found by class among the direct children of the game container, while texts
 * come from a walk through the visible tree. Field values are read only once a GameProxy exists.
 * The frame number, sounds and calls keep their defaults here until Driver::state fills them in.
 */
#include "playtest/GameState.h"

#include "engine/Engine.h"
#include "engine/text/TextField.h"
#include "game/ViewClass.h"
#include "game/model/CombatProxies.h"
#include "game/model/GameProxy.h"
#include "game/model/ResourcesProxy.h"
#include "game/model/TowersProxy.h"
#include "game/model/UnitsProxy.h"
#include "game/model/data/Global.h"
#include "game/view/components/IComponent.h"
#include "game/view/forms/IForm.h"
#include "game/view/game/Tile.h"
#include "game/view/towers/ITower.h"
#include "game/view/units/IUnit.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

// A hidden object hides everything below it, so its children are skipped even if their own flag is
// set. A parent is visited before its children, which are drawn over it. The visitor must not add
// or remove children, because the loop is running over their list.
void visitVisible(engine::DisplayObject& object, const std::function<void(engine::DisplayObject&)>& visit) {
    if (!object.visible) return;
    visit(object);
    if (const auto* container = dynamic_cast<engine::DisplayObjectContainer*>(&object))
        for (const auto& child : container->children())
            visitVisible(*child, visit);
}

/// The classes of the game container's own children of that kind, back to front.
template <class Kind>
std::vector<std::string> classesOnScreen() {
    // The cast accepts any class that implements Kind, and typeid on the dereferenced view gives
    // its actual class, so a form is listed as "FormMap" rather than by its interface. Unlike
    // visitVisible, this does not look at the visible flag.
    std::vector<std::string> names;
    for (const auto& child : game::Global::gameContainer()->children())
        if (const auto* view = dynamic_cast<const Kind*>(child.get()))
            names.push_back(game::shortClassName(typeid(*view)));
    return names;
}

// Copies plain values out of the proxies, so the state stays valid when towers and units are gone.
void readField(GameState& state) {
    state.level = engine::proxy<game::GameProxy>().currentLevelNum;
    state.gold = engine::proxy<game::ResourcesProxy>().getResourceSum(game::Constants::RESOURCE_GOLD);
    state.shells = engine::proxy<game::ShellsProxy>().arrSheelsOnField().size();

    for (const auto& tower : engine::proxy<game::TowersProxy>().arrTowersOnField) {
        // The tile is used only while the tower stands on it. Row and column are thus either both
        // set or both empty, while x and y are given in either case.
        const game::Tile* tile = tower->isOnTile ? tower->currTile : nullptr;
        state.towers.push_back({tower->id, tile ? std::optional(tile->row) : std::nullopt,
                                tile ? std::optional(tile->column) : std::nullopt, tower->x, tower->y, tower->hp()});
    }
    for (const auto& unit : engine::proxy<game::UnitsProxy>().arrUnitsOnField())
        state.units.push_back({unit->id, static_cast<int>(unit->team), unit->x, unit->y, unit->hp(), unit->isFrozen()});
}

/// 516, not 516.0.
Json jsonNumber(double value) {
    // A value with a fraction, such as 0.5, differs from its whole-number form and stays a double.
    return engine::toInt(value) == value ? Json(engine::toInt(value)) : Json(value);
}

// A default Json is null, so a tower off its tile is written with "row": null instead of a made-up
// number.
Json jsonOrNull(const std::optional<int>& value) {
    return value ? Json(*value) : Json();
}

// Having no form on screen reads as null in the output, not as an empty string.
Json jsonOrNull(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

} // namespace

GameState GameState::read() {
    GameState state;
    state.form = formOnScreen();
    state.components = openComponents();
    state.appState = game::Constants::toText(game::Global::applicationState());
    // Without a GameProxy the level and gold stay 0 and the lists of towers and units stay empty.
    if (engine::findProxy<game::GameProxy>()) readField(state);
    forEachVisible([&](engine::DisplayObject& object) {
        const auto* field = dynamic_cast<const engine::TextField*>(&object);
        // Of several fields with the same name the first one visited is kept, which is the one
        // furthest back. Driver::find keeps the last one instead. Fields without a name are left
        // out.
        if (field && !field->name.empty()) state.texts.try_emplace(field->name, field->text());
    });
    state.objects = engine::DisplayObject::liveCount();
    return state;
}

std::string GameState::toJson() const {
    Json towerList = Json::array();
    for (const Tower& tower : towers)
        towerList.push_back({{"id", tower.id},
                             {"row", jsonOrNull(tower.row)},
                             {"col", jsonOrNull(tower.col)},
                             {"x", jsonNumber(tower.x)},
                             {"y", jsonNumber(tower.y)},
                             {"hp", jsonNumber(tower.hp)}});
    Json unitList = Json::array();
    for (const Unit& unit : units)
        unitList.push_back({{"id", unit.id},
                            {"team", unit.team},
                            {"x", jsonNumber(unit.x)},
                            {"y", jsonNumber(unit.y)},
                            {"hp", jsonNumber(unit.hp)},
                            {"frozen", unit.frozen}});

    // ordered_json keeps the keys in the order written here, where the plain json type would sort
    // them.
    const Json line{{"frame", frame},
                    {"form", jsonOrNull(form)},
                    {"components", components},
                    {"appState", jsonOrNull(appState)},
                    {"level", level},
                    {"gold", gold},
                    {"towers", towerList},
                    {"units", unitList},
                    {"shells", shells},
                    {"texts", texts},
                    {"objects", objects},
                    {"sounds", sounds},
                    {"calls", calls}};
    // An indent of -1 puts everything on one line, and line breaks inside texts are escaped, so
    // one state is one line. Bytes that are not valid UTF-8 are replaced, where the default
    // handler would throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string formOnScreen() {
    const auto forms = classesOnScreen<game::IForm>();
    // Children run from back to front, so if two forms are present at once the one in front is
    // named.
    return forms.empty() ? "" : forms.back();
}

std::vector<std::string> openComponents() {
    return classesOnScreen<game::IComponent>();
}

bool isOpen(std::string_view component) {
    const auto open = openComponents();
    return std::find(open.begin(), open.end(), component) != open.end();
}

void forEachVisible(const std::function<void(engine::DisplayObject&)>& visit) {
    visitVisible(engine::Engine::getInstance().stage(), visit);
}

} // namespace playtest
