/*
 * Turns the XML data files into the records that the catalogues look up by id. The constructors
 * and init() walk the elements of a file, and small reader functions fill one record from one
 * element. Units and armed towers are joined from two files, one with their numbers and one with
 * their settings, matched by class name. A tower that names a slave unit is checked against
 * UnitsRepository while it is being read. TowersRepository::init() may run again: the records
 * already there stay, and only the upgrade tables are handed over anew.
 */
#include "game/model/Repositories.h"

#include "game/controller/managers/SaveDataManager.h"
#include "game/model/TowersProxy.h"
#include "game/model/data/DataFile.h"

namespace game {
namespace {

// The family may stand anywhere in the id, and case counts: "Shell" is found in "BigShell2" but
// not in "shell2".
bool mentions(std::string_view id, std::string_view family) {
    return id.find(family) != std::string_view::npos;
}

// These elements carry a short id in a child element, while the settings use class names. The id
// is converted here so that the two can be matched.
std::string classNameOf(const DataElement& element) {
    return std::string(GameIDs::getCorrectId(element.value("id").text()));
}

/// Reads a file in attribute style, in which every record has an id and a layer. Skips ids of other families.
template <class Record, class Read>
std::vector<Record> readFamily(const DataFile& file, std::string_view family, Read readRest) {
    std::vector<Record> records;
    for (const DataElement& element : file.root().children()) {
        Record record;
        record.id = element.attribute("id").text();
        // Checked before the layer and the rest are read, so an element of another family needs
        // neither.
        if (!mentions(record.id, family)) continue;
        record.containerId = GameIDs::getCorrectContainerId(element.attribute("containerId").integer());
        readRest(record, element);
        records.push_back(std::move(record));
    }
    return records;
}

// For effects the id and the layer are the whole record, so the reader for the rest does nothing.
template <class Record>
std::vector<Record> readEffects(const DataFile& file, std::string_view family) {
    return readFamily<Record>(file, family, [](Record&, const DataElement&) {});
}

/// The elements of a settings file that belong to one class.
std::vector<DataElement> settingsFor(const DataFile& settings, const std::string& id) {
    auto elements = settings.root().children();
    // An empty id matches nothing, even if an element's own id is empty. Callers take back() of
    // the result, so of several elements for one class the last one counts.
    std::erase_if(elements,
                  [&](const DataElement& element) { return id.empty() || element.attribute("id").text() != id; });
    return elements;
}

/// A `target` element answers two questions, each with 1 for yes or -1 for no.
ElementType readTarget(DataValue first, ElementType firstOnly, DataValue second, ElementType secondOnly) {
    // For a tower with sky 1 and earth -1 the pair is {1, -1}, which gives `firstOnly`, here
    // TYPE_AIR. A pair outside the three below, such as {-1, -1} or {0, 1}, gives NONE.
    const std::pair answers{first.integer(), second.integer()};
    if (answers == std::pair{1, 1}) return Constants::TYPE_ALL;
    if (answers == std::pair{1, -1}) return firstOnly;
    if (answers == std::pair{-1, 1}) return secondOnly;
    return ElementType::NONE;
}

// Units

/// The attributes that units and riders have in common.
void readAttack(UnitVO& unit, const DataElement& settings) {
    unit.sheelId = settings.attribute("shell").text();
    unit.prepareAtackFrame = settings.attribute("prepareAtackFrame").integer();
    unit.atackFrame = settings.attribute("atackFrame").integer();
    // The file holds the number of the enum value, not its name as for `type`, so renumbering Team
    // would change the side of the units.
    unit.team = static_cast<Team>(settings.attribute("team").integer());
}

// Joins the two sources of a unit: its numbers come from child elements of `element`, its links to
// shells, debris and effects from attributes of `settings`.
UnitVO readUnit(const DataElement& element, const DataElement& settings) {
    UnitVO unit;
    unit.id = classNameOf(element);
    unit.hp = element.value("life").real();
    unit.setAtackRange(element.value("attack_distance").real());
    unit.moveSpeed = element.value("speed").real();
    unit.damage = element.value("attack").real();
    unit.damageAdditionally = element.value("attackAdditionally").real();
    // The element gives just an amount; the currency is fixed to gold here.
    unit.priceData = {Constants::RESOURCE_GOLD, element.value("coins").real()};

    readAttack(unit, settings);
    unit.sheelAdditionallyId = settings.attribute("shellAdditionally").text();
    unit.type = Constants::fromText<ElementType>(settings.attribute("type").text());
    unit.debrisId = settings.attribute("debris").text();
    unit.afterHitEffectId = settings.attribute("afterHitEffect").text();
    unit.subUnitId = settings.attribute("subUnit").text();
    unit.deadExplosionId = settings.attribute("deadExplosion").text();
    unit.healthBarNum = settings.attribute("healthBarNum").integer();
    unit.containerId = GameIDs::getCorrectContainerId(settings.attribute("containerId").integer());
    return unit;
}

// Towers

UpgradeSteps readSteps(const DataElement& list) {
    // An item with id 2, value 150 and cost 40 becomes steps[2] = {150, 40}. The key is the item's
    // id, not its place in the list, and of two items with the same id the later one stays.
    UpgradeSteps steps;
    for (const DataElement& item : list.children("item"))
        steps[item.value("id").integer()] = {item.value("value").real(), item.value("cost").real()};
    return steps;
}

// The three tower readers build on each other. An air platform stops here with an id and a type,
// the base adds debris and an explosion in readUnarmedTower(), and readTower() adds the weapon and
// the slave unit.
TowerVO readPlatform(const DataElement& settings) {
    TowerVO tower;
    tower.id = settings.attribute("id").text();
    tower.towerType = Constants::fromText<TowerType>(settings.attribute("towerType").text());
    return tower;
}

TowerVO readUnarmedTower(const DataElement& settings, const std::string& dieExplosionId) {
    TowerVO tower = readPlatform(settings);
    tower.debrisId = settings.attribute("debris").text();
    tower.dieExplosionId = dieExplosionId;
    return tower;
}

TowerVO readTower(const DataElement& element, const DataElement& settings, const std::string& dieExplosionId) {
    constexpr double SECONDS_A_MINUTE = 60;
    TowerVO tower = readUnarmedTower(settings, dieExplosionId);
    tower.shootDirection = Constants::fromText<ShootDirection>(settings.attribute("shootDir").text());
    tower.sheelId = settings.attribute("shell").text();
    tower.shootEffectId = settings.attribute("shootEffect").text();
    tower.afterHitEffectId = settings.attribute("afterHitEffect").text();

    const DataElement target = element.child("target");
    tower.targetType =
        readTarget(target.value("sky"), Constants::TYPE_AIR, target.value("earth"), Constants::TYPE_GROUND);
    // The file counts shots a minute and the record holds the seconds between two shots: a rate of
    // 30 becomes 60 / 30 = 2. A higher number in the file therefore means a smaller atackRate.
    tower.atackRate = SECONDS_A_MINUTE / element.value("attack_rate").real();
    tower.damage = element.value("attack").real();
    tower.atackRange = element.value("attack_distance").real();
    tower.explosionRange = element.value("explosion_radius").real();

    const DataElement slave = element.child("slave");
    tower.slaveUnitId = slave.value("enemy").text();
    tower.slaveCd = slave.value("regeneration_time").real();
    // An empty name means that the tower has no slave unit, which is allowed. Any other name must
    // have a unit record, so a wrong one is refused at loading and not when the unit is needed.
    // The tower keeps the short id as it was read.
    if (!tower.slaveUnitId.empty()) requireUnit(slave, tower.slaveUnitId);
    return tower;
}

} // namespace

const UnitVO& requireUnit(const DataElement& namedBy, const std::string& shortId) {
    const UnitVO* unit = UnitsRepository::getInstance().getUnitInfoById(GameIDs::getCorrectId(shortId));
    // The null pointer would be dereferenced on the next line, so this relies on refuse() not
    // returning.
    if (!unit) namedBy.refuse("the unit \"" + shortId + "\" has no record");
    return *unit;
}

ShellsRepository::ShellsRepository() {
    addAll(readFamily<ShellVO>(XMLassets::getGameShellsXML(), "Shell", [](ShellVO& shell, const DataElement& element) {
        shell.shellSpeed = element.attribute("shellSpeed").real();
        shell.shellLife = element.attribute("shellLife").real();
        shell.afterHitEffectId = element.attribute("afterHitEffect").text();
        shell.hp = element.attribute("hp").integer();
        shell.animated = element.attribute("animated").flag();
    }));
}

UnitsRepository::UnitsRepository() {
    const DataFile settings = XMLassets::getGameUnitsSettingsXML();
    // Enemies are read before allies and the first record of an id stays, so an enemy wins over an
    // ally with the same class name.
    for (const DataFile& file : {XMLassets::getGameEnemiesXML(), XMLassets::getGameAlliesXML()})
        for (const DataElement& element : file.root().children())
            if (const auto own = settingsFor(settings, classNameOf(element)); !own.empty())
                add(readUnit(element, own.back()));
}

SubUnitsRepository::SubUnitsRepository() {
    addAll(
        readFamily<UnitVO>(XMLassets::getGameSubUnitsXML(), "SubUnit", [](UnitVO& rider, const DataElement& element) {
            // A rider has everything in one element, so that element also takes the place of the
            // settings row that readUnit() passes.
            readAttack(rider, element);
            rider.setAtackRange(element.attribute("atackRange").real());
            rider.damage = element.attribute("damage").real();
        }));
}

ExplosionRepository::ExplosionRepository() {
    const auto readRest = [](ExplosionVO& explosion, const DataElement& element) {
        explosion.range = element.attribute("range").real();
        explosion.joltingPower = element.attribute("joltingPower").real();
    };
    addAll(readFamily<ExplosionVO>(XMLassets::getGameExplosionsXML(), "Explosion", readRest));
}

MagicsRepository::MagicsRepository() {
    const DataFile file = XMLassets::getMagicsXML();
    for (const DataElement& element : file.root().children()) {
        MagicsVO magic;
        magic.id = classNameOf(element);
        magic.value = element.value("value").real();
        magic.radius = element.value("radius").real();
        magic.recoveryTime = element.value("recoveryTime").real();
        magic.delayToUse = element.value("delayToUse").real();
        const DataElement target = element.child("target");
        // The same two questions as for towers, but about the kind of target: unit -1 and tower 1
        // give TOWER.
        magic.targetType = readTarget(target.value("unit"), Constants::UNIT, target.value("tower"), Constants::TOWER);
        // A magic whose id yields no class name is left out, or it would be stored under an empty
        // key.
        if (!magic.id.empty()) add(magic);
    }
}

ShootEffectsRepository::ShootEffectsRepository() {
    addAll(readEffects<ShootEffectsVO>(XMLassets::getShootEffectsXML(), "ShootEffect"));
}

DebrisRepository::DebrisRepository() {
    addAll(
        readFamily<DebrisVO>(XMLassets::getGameDebrisXML(), "Debris", [](DebrisVO& debris, const DataElement& element) {
            debris.power = element.attribute("power").real();
            debris.range = element.attribute("range").real();
        }));
}

AfterHitEffectsRepository::AfterHitEffectsRepository() {
    addAll(readEffects<AfterHitEffectVO>(XMLassets::getAfterHitEffectsXML(), "AfterHitEffect"));
}

AfterMagicEffectsRepository::AfterMagicEffectsRepository() {
    addAll(readEffects<AfterMagicEffectVO>(XMLassets::getAfterMAgicEffectsXML(), "AfterMagicEffect"));
}

void TowersRepository::init() {
    const SaveRecord saved = SaveDataManager::getInstance().getGameSavedData().value_or(SaveRecord{});
    // A copy, because the lookup by [] below can add a default level for a tower that has none
    // saved. The save record itself stays as it was. Without a save or without levels in it, the
    // table starts out empty.
    auto savedLevels = saved.towUpLvls.value_or(TowersUpgradeLevels{});
    // Runs for the base and for each tower on every call of init(), since the levels depend on the
    // save while the steps come from the data files.
    const auto handOverUpgrades = [&](const std::string& id, const DataElement& life, const DataElement& amount) {
        proxy<TowersProxy>().setUpgradeByid(id, savedLevels[id], readSteps(life), readSteps(amount));
    };

    const DataFile settings = XMLassets::getTowersSettingsXML();
    // One explosion, named on the root element, serves the base and the armed towers alike.
    const std::string dieExplosionId = settings.root().attribute("dieExplosion").text();

    const DataFile base = XMLassets::getMainTowerXML();
    // The base has its tables right under the root, and its second one is called "amount_towers"
    // instead of "amount".
    handOverUpgrades(GameIDs::TOWER_BASE, base.root().child("life"), base.root().child("amount_towers"));
    if (const auto own = settingsFor(settings, GameIDs::TOWER_BASE); !own.empty())
        add(readUnarmedTower(own.back(), dieExplosionId));

    const DataFile towers = XMLassets::getGameTowersXML();
    for (const DataElement& element : towers.root().children()) {
        const std::string id = classNameOf(element);
        if (!mentions(id, "Tower")) continue;
        if (const auto own = settingsFor(settings, id); !own.empty())
            add(readTower(element, own.back(), dieExplosionId));
        // Stands outside the settings check above, so a tower without a settings row still hands
        // over its upgrades, although it gets no record.
        handOverUpgrades(id, element.child("life"), element.child("amount"));
    }

    // Air platforms are read from the settings alone and have no upgrade tables.
    for (const DataElement& element : settings.root().children())
        if (mentions(element.attribute("id").text(), "AirPlatform")) add(readPlatform(element));
}

DecorsRepository::DecorsRepository() {
    const DataFile file = XMLassets::getGameDecorsXML();
    addAll(readFamily<DecorVO>(file, "Decor", [](DecorVO& decor, const DataElement& element) {
        decor.type = Constants::fromText<DecorType>(element.attribute("type").text());
    }));
    // Placements come after the kinds, because each is checked against the records just added. One
    // with bgId 3, X 40 and Y 60 is appended to the list of background 3 as the point {40, 60}, so
    // the list keeps the order of the file.
    for (const DataElement& setting : file.root().child("decorsSettings").children()) {
        const std::string decId = setting.attribute("decId").text();
        if (!find(decId)) setting.refuse("the decor \"" + decId + "\" has no record");
        addDecorsSettings(setting.attribute("bgId").integer(),
                          {decId, {setting.attribute("X").real(), setting.attribute("Y").real()}});
    }
}

// The vector keeps its address when more settings are added, but its elements may move, so
// references to single placements should not be held across addDecorsSettings().
const std::vector<DecorPlacement>* DecorsRepository::getDecorsSettings(int bgId) const {
    const auto found = _placements.find(bgId);
    return found == _placements.end() ? nullptr : &found->second;
}

} // namespace game
