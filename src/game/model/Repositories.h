#pragma once

#include "game/Engine.h"
#include "game/model/vo/ValueObjects.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class DataElement;

/// A catalogue: the records of a data file by id, read once, when it is first asked for. Lookups give null for an
/// unknown id; a record stays at its address for the whole run.
template <class Derived, class Record>
class Repository : public Singleton<Derived> {
protected:
    /// The first record of an id stays.
    void add(const Record& record) { _records.emplace(record.id, record); }

    void addAll(const std::vector<Record>& records) {
        for (const Record& record : records)
            add(record);
    }

    const Record* find(std::string_view id) const {
        const auto found = _records.find(id);
        return found == _records.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Record, std::less<>> _records;
};

class ShellsRepository : public Repository<ShellsRepository, ShellVO> {
public:
    ShellsRepository();

    void addShellInfo(const ShellVO& record) { add(record); }
    const ShellVO* getShellinfoById(std::string_view id) const { return find(id); }
};

/// Enemies and allies by class name. A unit needs a row in the settings as well, or it has no record.
class UnitsRepository : public Repository<UnitsRepository, UnitVO> {
public:
    UnitsRepository();

    void addUnitInfo(const UnitVO& record) { add(record); }
    const UnitVO* getUnitInfoById(std::string_view id) const { return find(id); }
};

/// The record of the unit that a data file names by its short id. Refuses the element when there is none.
const UnitVO& requireUnit(const DataElement& namedBy, const std::string& shortId);

/// The riders.
class SubUnitsRepository : public Repository<SubUnitsRepository, UnitVO> {
public:
    SubUnitsRepository();

    void addSubUnitInfo(const UnitVO& record) { add(record); }
    const UnitVO* getSubUnitInfoById(std::string_view id) const { return find(id); }
};

class ExplosionRepository : public Repository<ExplosionRepository, ExplosionVO> {
public:
    ExplosionRepository();

    void addExplostionInfo(const ExplosionVO& record) { add(record); }
    const ExplosionVO* getExplostionInfoById(std::string_view id) const { return find(id); }
};

class MagicsRepository : public Repository<MagicsRepository, MagicsVO> {
public:
    MagicsRepository();

    void addMagicInfo(const MagicsVO& record) { add(record); }
    const MagicsVO* getMagicInfo(std::string_view id) const { return find(id); }
};

class ShootEffectsRepository : public Repository<ShootEffectsRepository, ShootEffectsVO> {
public:
    ShootEffectsRepository();

    void addShootEffectInfo(const ShootEffectsVO& record) { add(record); }
    const ShootEffectsVO* getShootEffectsInfo(std::string_view id) const { return find(id); }
};

class DebrisRepository : public Repository<DebrisRepository, DebrisVO> {
public:
    DebrisRepository();

    void addExplostionInfo(const DebrisVO& record) { add(record); }
    const DebrisVO* getDebrisInfoById(std::string_view id) const { return find(id); }
};

class AfterHitEffectsRepository : public Repository<AfterHitEffectsRepository, AfterHitEffectVO> {
public:
    AfterHitEffectsRepository();

    void addAfterHitEffectInfo(const AfterHitEffectVO& record) { add(record); }
    const AfterHitEffectVO* getAfterHitEffectInfo(std::string_view id) const { return find(id); }
};

class AfterMagicEffectsRepository : public Repository<AfterMagicEffectsRepository, AfterMagicEffectVO> {
public:
    AfterMagicEffectsRepository();

    void addAfterMagicEffectInfo(const AfterMagicEffectVO& record) { add(record); }
    const AfterMagicEffectVO* getAfterMagicEffectInfo(std::string_view id) const { return find(id); }
};

/// The tower kinds by class name. Unlike the other catalogues it is empty until init().
class TowersRepository : public Repository<TowersRepository, TowerVO> {
public:
    /// Builds the records the first time. Every time, hands TowersProxy the upgrade tables with the levels saved in the
    /// current slot.
    void init();

    void addTowerInfo(const TowerVO& record) { add(record); }
    const TowerVO* getTowerInfoById(std::string_view id) const { return find(id); }
};

struct DecorPlacement {
    std::string decId;
    Point pCoords;
};

/// The kinds of scenery, and where each background has them.
class DecorsRepository : public Repository<DecorsRepository, DecorVO> {
public:
    DecorsRepository();

    void addDecorInfo(const DecorVO& record) { add(record); }
    const DecorVO* getDecorInfoById(std::string_view id) const { return find(id); }

    void addDecorsSettings(int bgId, DecorPlacement placement) { _placements[bgId].push_back(std::move(placement)); }
    /// The scenery of a background; null when it has none.
    const std::vector<DecorPlacement>* getDecorsSettings(int bgId) const;

private:
    std::map<int, std::vector<DecorPlacement>> _placements;
};

} // namespace game
