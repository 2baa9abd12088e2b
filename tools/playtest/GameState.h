#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DisplayObject;
}

namespace playtest {

/// What can be seen of the current run at one moment.
struct GameState {
    struct Tower {
        std::string id;
        /// Nothing off a tile.
        std::optional<int> row;
        std::optional<int> col;
        double x = 0;
        double y = 0;
        double hp = 0;
    };

    struct Unit {
        std::string id;
        int team = 0;
        double x = 0;
        double y = 0;
        double hp = 0;
        bool frozen = false;
    };

    /// All but `frame`, `sounds` and `calls`, which the host knows.
    static GameState read();

    std::string toJson() const;

    int frame = 0;
    /// The class of the form on screen; empty for none.
    std::string form;
    /// The classes of the open pop-ups and save slots.
    std::vector<std::string> components;
    std::string appState;
    int level = 0;
    int gold = 0;
    std::vector<Tower> towers;
    std::vector<Unit> units;
    std::size_t shells = 0;
    std::map<std::string, std::string> texts;
    std::size_t objects = 0;
    std::vector<std::string> sounds;
    std::vector<std::vector<std::string>> calls;
};

// Single questions, cheap enough to ask on every frame.
std::string formOnScreen();
std::vector<std::string> openComponents();
bool isOpen(std::string_view component);

/// Visits what is visible on the stage in display order, back to front.
void forEachVisible(const std::function<void(engine::DisplayObject&)>& visit);

} // namespace playtest
