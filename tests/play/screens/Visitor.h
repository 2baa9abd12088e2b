/*
 * Extends the scripted player with what the screen tests share: writing and reading saves, moving
 * between forms, ending a battle either way and reading elements by name. It runs on a headless
 * host with the levels replaced by a short skirmish. Helpers that move on press a button and wait
 * for the form or pop-up that should follow, so the screen they start from must already be open.
 */
#pragma once

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/MovieClip.h"
#include "engine/text/TextField.h"
#include "platform/Stores.h"
#include "support/TestLevel.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <string>

namespace test {

using Json = nlohmann::json;

/// A player on thirty copies of one short level, which is won by building and lost by watching.
class Visitor : public playtest::Player {
public:
    using Files = std::map<std::string, std::string>;
    using Point = engine::Point;

    explicit Visitor(platform::Edition edition = platform::Edition::Desktop, int helpPage = 0, Files data = {})
        : Visitor({.edition = edition}, helpPage, std::move(data)) {}
    explicit Visitor(platform::HeadlessOptions host, int helpPage = 0, Files data = {})
        : Player({.host = std::move(host), .data = withSkirmish(std::move(data), helpPage)}) {}

    /// What a new launch would find in "Slot1", "MediaSave" and the like; null for nothing.
    Json saved(const std::string& store) {
        // Reads the storage and not the open store, so changes that have not been flushed do not
        // show.
        const auto text = host().storage().read("Zarnholt" + store + ".json");
        return text ? Json::parse(*text) : Json();
    }

    void prepare(const std::string& store, const Json& content) {
        auto& opened = host().stores().open("Zarnholt" + store);
        opened.data() = content;
        opened.flush();
    }

    /// A slot whose levels before `level` are won with two stars.
    static Json slotAt(int level, int gold) {
        // slotAt(3, 50) has level_1 and level_2 finished and level_3 available, and its
        // lastCompletedLvl is 3, the level to play next. With level 1 nothing is finished.
        Json states{{"level_" + std::to_string(level), {{"state", "level_state_available"}}}};
        for (int won = 1; won < level; ++won)
            states["level_" + std::to_string(won)] = {{"state", "level_state_finished"}, {"stLen", 2}};
        return {{"gold", gold}, {"lastCompletedLvl", level}, {"maxLevel", 30}, {"objLevelsStates", states}};
    }

    void showSlots() {
        awaitForm("FormMenu");
        press("Button_Play");
        wait(1.5);
    }

    void win() {
        for (const auto& [tower, col] : {std::pair{"TowerWall", 3}, {"TowerRifles", 4}, {"TowerRifles", 5}}) {
            dropTower(tower, {6, col});
            wait(0.6);
        }
        awaitComponent("ComponentPopUpResult", 120);
    }

    void lose() { awaitComponent("ComponentPopUpFail", 120); }

    void pause() {
        // Other buttons share this name: on the map it leads to the menu and in the result to the
        // map, so this helper works only during a battle.
        press("Button_MainMenu");
        awaitComponent("ComponentPopUpPause");
    }

    void go(std::string_view button, std::string_view form) {
        press(button);
        awaitForm(form);
    }

    /// The element `name` inside the visible object `holder`, shown or not.
    template <class T = engine::DisplayObject>
    static T& inside(std::string_view holder, std::string_view name) {
        // If find() gives null for the holder, search() passes the null on, so that case ends in
        // the exception too.
        T* found = search<T>(find(holder), name);
        if (!found) throw std::runtime_error(std::string(holder) + " holds no " + std::string(name));
        return *found;
    }

    static Point buyButton(std::string_view line) { return inside(line, "Button_Upgrade").getBounds(nullptr).center(); }
    static int frameOf(std::string_view clip) { return dynamic_cast<engine::MovieClip&>(*find(clip)).currentFrame(); }
    static std::string text(std::string_view field) { return dynamic_cast<engine::TextField&>(*find(field)).text(); }
    static int number(std::string_view field) { return std::stoi(text(field)); }

private:
    static Files withSkirmish(Files data, int helpPage) {
        // Replaces a levels.xml that the caller may have passed in.
        data["levels.xml"] =
            TestLevel{.enemies = {{.id = "e_2_01", .amount = 2, .start = 2000}}, .helpPage = helpPage}.toXml();
        return data;
    }

    template <class T>
    static T* search(engine::DisplayObject* object, std::string_view name) {
        // The holder itself is tested first, so its own name finds it. A match of another type
        // gives null, and the search goes on with its siblings but not inside it.
        if (object && object->name == name) return dynamic_cast<T*>(object);
        if (const auto* container = dynamic_cast<engine::DisplayObjectContainer*>(object))
            for (const auto& child : container->children())
                if (T* found = search<T>(child.get(), name)) return found;
        return nullptr;
    }
};

} // namespace test
