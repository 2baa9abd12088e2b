#pragma once

#include "playtest/Player.h"

#include <string>
#include <vector>

namespace test {

/// A level written for one test. Ids are those of the data files: "b_1", "e_2_01", "m_1".
struct TestLevel {
    struct Tower {
        std::string id;
        playtest::Cell cell;
    };

    /// Times are in milliseconds.
    struct Line {
        std::string id;
        std::string side = "left";
        int amount = 1;
        int start = 0;
        int delay = 1000;
    };

    std::vector<Tower> towers = {{"b_0", {6, 6}}};
    /// By default one enemy, so late that the field stays empty and the level never ends.
    std::vector<Line> enemies = {{.id = "e_1_01", .start = 3'600'000}};
    int background = 1;
    int helpPage = 0;

    /// A levels.xml of thirty such levels, each with every tower and spell on offer.
    std::string toXml() const {
        const auto tag = [](const std::string& name, const std::string& content) {
            return "<" + name + ">" + content + "</" + name + ">";
        };
        const auto number = [&](const std::string& name, int value) { return tag(name, std::to_string(value)); };
        const auto offer = [&](const std::string& name, const std::string& prefix, int count) {
            std::string list;
            for (int i = 1; i <= count; ++i)
                list += tag(name, tag("id", prefix + std::to_string(i)));
            return list;
        };

        std::string start;
        for (const Tower& tower : towers)
            start += tag("tower", tag("id", tower.id) + tag("tile", std::to_string(tower.cell.row) + "_" +
                                                                        std::to_string(tower.cell.col)));
        std::string wave = number("delay", 0);
        for (const Line& line : enemies)
            wave += tag("enemy", tag("id", line.id) + number("start", line.start) + number("delay", line.delay) +
                                     number("amount", line.amount) + tag("side", line.side));
        const std::string body = number("helpPage", helpPage) + number("backGround", background) +
                                 tag("availableTowers", offer("tower", "b_", 6)) +
                                 tag("availableMagics", offer("magic", "m_", 3)) + tag("startTowers", start) +
                                 tag("waves", tag("wave", wave));
        std::string levels;
        for (int id = 1; id <= 30; ++id)
            levels += tag("level", number("id", id) + body);
        return tag("levels", levels);
    }
};

/// A new game, already on the battlefield of `level`.
class Battle : public playtest::Player {
public:
    explicit Battle(const TestLevel& level = {}, playtest::DriverOptions options = {})
        : Player(withLevel(level, std::move(options))) {
        pickSlot();
        startLevel(1);
    }

private:
    static playtest::DriverOptions withLevel(const TestLevel& level, playtest::DriverOptions options) {
        options.data["levels.xml"] = level.toXml();
        return options;
    }
};

} // namespace test
