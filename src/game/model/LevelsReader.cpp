/*
 * Turns a level element into a LevelRecord, refusing data that would make the level unplayable.
 * Helpers check single towers and wave lines, and readLevel() then checks the whole: a base on the
 * field and at least one wave. The lists of available towers and magics are treated more
 * leniently, as ids without a correct form are skipped.
 */
#include "game/model/LevelsReader.h"

#include "game/model/Repositories.h"
#include "game/model/data/DataFile.h"
#include "game/model/data/GameIDs.h"

#include <algorithm>

namespace game {
namespace {

std::string inQuotes(const std::string& text) {
    return '"' + text + '"';
}

std::vector<std::string> readClassNames(const std::vector<DataElement>& elements) {
    std::vector<std::string> names;
    for (const DataElement& element : elements)
        if (const auto name = GameIDs::getCorrectId(element.value("id").text()); !name.empty())
            names.emplace_back(name);
    return names;
}

StartTower readStartTower(const DataElement& tower) {
    StartTower start{tower.value("id").text(), tower.value("tile").text(), tower.attribute("upLvl").integer()};
    // The check uses the corrected id, but the record keeps the id as written, and readLevel()
    // compares that text with the base's.
    if (!GameIDs::getCorrectId(start.towid).starts_with("Tower")) tower.refuse(inQuotes(start.towid) + " is no tower");
    return start;
}

bool isTileOfField(const std::string& tid, int rows, int columns) {
    const auto separator = tid.find('_');
    if (separator == std::string::npos) return false;
    // For "5_6_tile" the row is read from the start and the column from "6_tile". On a field of 8
    // rows, row 7 is the last, so "8_0_tile" is outside.
    const double row = DataValue(tid).real();
    const double column = DataValue(std::string_view(tid).substr(separator + 1)).real();
    return row >= 0 && row < rows && column >= 0 && column < columns;
}

WaveLine readWaveLine(const DataElement& enemy) {
    const auto number = [&](const char* name) {
        const double value = enemy.value(name).real();
        if (!isSet(value)) enemy.refuse(std::string(name) + " is not a number");
        return value;
    };

    const UnitVO& unit = requireUnit(enemy, enemy.value("id").text());

    const std::string side = enemy.value("side").text();
    const auto from = Constants::fromText<Side>(side);
    if (from != Constants::FROM_LEFT && from != Constants::FROM_RIGHT)
        enemy.refuse("side is " + inQuotes(side) + ", neither left nor right");

    // Checked as a number before it is narrowed, so an amount that is not set is refused and never
    // becomes a count.
    const int amount = toInt(number("amount"));
    return {.id = unit.id,
            .from = from,
            .start = number("start"),
            .delay = number("delay"),
            .amount = amount,
            .maxUnits = amount};
}

Wave readWave(const DataElement& element, std::size_t position) {
    const double delay = element.value("delay").real();
    // A wave may leave out its delay and then gets 0, whereas each enemy line must give its own.
    Wave wave{.delay = isSet(delay) ? delay : 0, .id = "Wave " + std::to_string(position)};
    for (const DataElement& enemy : element.children("enemy"))
        wave.units.push_back(readWaveLine(enemy));
    return wave;
}

} // namespace

LevelRecord readLevel(const DataElement& level, int rows, int columns) {
    LevelRecord record{
        .availableTowers = readClassNames(level.child("availableTowers").children("tower")),
        .helpPage = level.value("helpPage").integer(),
        .availableMagics = readClassNames(level.child("availableMagics").children("magic")),
        .stwcd = level.child("waves").attribute("startWavesCd").real(),
        .bgNum = level.value("backGround").integer(),
    };

    for (const DataElement& tower : level.child("startTowers").children("tower"))
        record.stower.push_back(readStartTower(tower));
    // One base inside the field is enough. Other start towers do not have their tiles checked
    // here.
    const bool hasBase = std::any_of(record.stower.begin(), record.stower.end(), [&](const StartTower& tower) {
        return tower.towid == GameIDs::B_0 && isTileOfField(tower.tid, rows, columns);
    });
    if (!hasBase) level.refuse("no base tower stands on the field");

    // The size is taken before the wave is added, so the first is "Wave 1".
    for (const DataElement& wave : level.child("waves").children("wave"))
        record.waves.push_back(readWave(wave, record.waves.size() + 1));
    if (record.waves.empty()) level.refuse("there are no waves");

    return record;
}

} // namespace game
