/*
 * Decodes the two protobuf assets into plain records and keeps those in process-wide tables that
 * answer lookups. The read functions only build and return records, so a parse failure leaves the
 * tables as they were. The store functions move the records in and sort them by id, which the
 * binary search behind the id lookups depends on. Until a store has run, its tables are empty and
 * lookups give their "not found" answer. The tables are shared without any locking, so stores and
 * lookups have to stay on one thread.
 */
#include "assets/staticdata.h"

#include "shared/colors/colorpalette.h"
#include "staticdata/staticdata.pb.h"

#include <QHash>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace marok::assets {

namespace {

// Between stores, each vector here is in ascending order of its record's id. Code that fills or
// changes one must sort it again, or findById can miss records that are present.
struct TStaticTables
{
    std::vector<cyclopedia::TStaticMonsterData> monsters;
    std::vector<cyclopedia::TStaticMonsterData> bossMonsters;
    std::vector<cyclopedia::TStaticAchievementData> achievements;
    std::vector<cyclopedia::TStaticHouseData> houses;
    // A hash map rather than a sorted vector, since quests accumulate over several stores and an
    // id may be stored only once.
    std::unordered_map<quint32, QString> quests;
    std::vector<cyclopedia::TStaticHouseMapArea> houseMapAreas;
    // Case-folded monster name -> the race of its first record; built on first use after each
    // store, as a name lookup would otherwise walk the whole table.
    std::optional<QHash<QString, quint16>> monsterRacesByFoldedName;
};

TStaticTables& tables()
{
    // Constructed on the first call, so the tables exist whichever store or lookup runs first, and
    // they live until the process ends.
    static TStaticTables instance;
    return instance;
}

// A template because monsters and boss monsters are separate message types that offer the same
// accessors. What only bosses have is filled in by the caller.
template <typename TMonsterMessage>
cyclopedia::TStaticMonsterData makeMonster(const TMonsterMessage& message)
{
    cyclopedia::TStaticMonsterData monster;
    monster.m_raceId = static_cast<quint16>(message.race_id());
    monster.m_name = QString::fromStdString(message.name());
    const auto& outfit = message.outfit();
    monster.m_lookType = static_cast<quint16>(outfit.outfit_id());
    monster.m_objectLookType = static_cast<quint16>(outfit.object_type_id());
    const auto addons = static_cast<quint8>(outfit.addons());
    // Bit 0 stands for the first addon and bit 1 for the second: 0 gives neither, 1 the first, 2
    // the second, 3 both. Higher bits are ignored.
    monster.m_firstAddon = (addons & 0x01) != 0;
    monster.m_secondAddon = (addons & 0x02) != 0;
    const auto& colors = outfit.colors();
    monster.m_colors = {marok::shared::outfitColorIndexThroughPalette(colors.head()),
                        marok::shared::outfitColorIndexThroughPalette(colors.torso()),
                        marok::shared::outfitColorIndexThroughPalette(colors.legs()),
                        marok::shared::outfitColorIndexThroughPalette(colors.detail())};
    return monster;
}

// Binary search on the member that `pId` points to; the table must be sorted by that same member.
// `id` and the member must have exactly the same type, or TId cannot be deduced.
template <typename TRecord, typename TId>
typename std::vector<TRecord>::const_iterator findById(const std::vector<TRecord>& table, TId id, TId TRecord::*pId)
{
    const auto found = std::lower_bound(table.begin(), table.end(), id,
                                        [pId](const TRecord& record, TId value) { return record.*pId < value; });
    // lower_bound yields the first record whose id is not smaller, which need not be a match. With
    // ids 3, 5, 9, a search for 5 stops at 5, one for 6 stops at 9 and is refused by the
    // comparison, and one for 10 gives end(), which must be ruled out before dereferencing.
    return found != table.end() && (*found).*pId == id ? found : table.end();
}

// Hands out a copy, so the result stays usable after a later store has replaced the table.
template <typename TRecord, typename TId>
std::optional<TRecord> findRecord(const std::vector<TRecord>& table, TId id, TId TRecord::*pId)
{
    const auto found = findById(table, id, pId);
    if (found == table.end())
        return std::nullopt;
    return *found;
}

template <typename TRecord, typename TId>
void sortById(std::vector<TRecord>& table, TId TRecord::*pId)
{
    // std::sort does not keep the order of equal elements, so among records with the same id it is
    // not fixed which one comes first and is found.
    std::sort(table.begin(), table.end(),
              [pId](const TRecord& left, const TRecord& right) { return left.*pId < right.*pId; });
}

}  // namespace

cyclopedia::TStaticContentInformation readStaticContentInformation(const QByteArray& assetData)
{
    protobuf::staticdata::StaticData message;
    // Checked before any record is built, so callers get either the whole asset or an exception.
    if (!message.ParseFromArray(assetData.constData(), assetData.size()))
        throw std::runtime_error("The static data asset does not parse completely");

    cyclopedia::TStaticContentInformation information;
    information.m_monsters.reserve(static_cast<std::size_t>(message.monsters_size()));
    for (const auto& monster : message.monsters())
        information.m_monsters.push_back(makeMonster(monster));

    information.m_achievements.reserve(static_cast<std::size_t>(message.achievements_size()));
    for (const auto& entry : message.achievements()) {
        cyclopedia::TStaticAchievementData achievement;
        achievement.m_id = static_cast<quint16>(entry.achievement_id());
        achievement.m_grade = static_cast<quint8>(entry.grade());
        achievement.m_name = QString::fromStdString(entry.name());
        achievement.m_description = QString::fromStdString(entry.description());
        information.m_achievements.push_back(std::move(achievement));
    }

    information.m_houses.reserve(static_cast<std::size_t>(message.houses_size()));
    for (const auto& entry : message.houses()) {
        cyclopedia::TStaticHouseData house;
        house.m_id = entry.house_id();
        house.m_name = QString::fromStdString(entry.name());
        house.m_description = QString::fromStdString(entry.description());
        house.m_size = static_cast<quint16>(entry.size());
        house.m_beds = static_cast<quint8>(entry.max_beds());
        house.m_rent = entry.rent();
        house.m_town = QString::fromStdString(entry.town());
        house.m_guildHall = entry.is_guildhall();
        house.m_shop = entry.is_shop();
        const auto& entrance = entry.entrance();
        // Wire coordinates are 16 bits (x, y) and 8 bits (z).
        house.m_entrance = marok::worldmap::TWorldMapCoordinate(
            static_cast<quint16>(entrance.x()), static_cast<quint16>(entrance.y()), static_cast<quint8>(entrance.z()));
        information.m_houses.push_back(std::move(house));
    }

    information.m_bossMonsters.reserve(static_cast<std::size_t>(message.boss_monsters_size()));
    for (const auto& boss : message.boss_monsters()) {
        cyclopedia::TStaticMonsterData monster = makeMonster(boss);
        // The one field that makeMonster leaves alone; for ordinary monsters it keeps its initial
        // value.
        monster.m_excludedFromActivities = boss.excluded_from_activities();
        information.m_bossMonsters.push_back(std::move(monster));
    }

    information.m_quests.reserve(static_cast<std::size_t>(message.quests_size()));
    // Repeated ids are passed on as they are; storing decides which name stays.
    for (const auto& quest : message.quests())
        information.m_quests.push_back({quest.quest_id(), QString::fromStdString(quest.name())});
    return information;
}

cyclopedia::TStaticMapData readStaticMapData(const QByteArray& assetData)
{
    protobuf::staticdata::StaticMapData message;
    if (!message.ParseFromArray(assetData.constData(), assetData.size()))
        throw std::runtime_error("The static map data asset does not parse completely");

    cyclopedia::TStaticMapData mapData;
    mapData.m_houseMapAreas.reserve(static_cast<std::size_t>(message.house_map_areas_size()));
    for (const auto& entry : message.house_map_areas()) {
        cyclopedia::TStaticHouseMapArea area;
        area.m_houseId = entry.house_id();
        const auto& origin = entry.area().origin();
        const auto& extent = entry.area().extent();
        area.m_area = marok::worldmap::TWorldMapCuboid(
            marok::worldmap::TWorldMapCoordinate(static_cast<quint16>(origin.x()), static_cast<quint16>(origin.y()),
                                                 static_cast<quint8>(origin.z())),
            marok::worldmap::TWorldMapExtent(static_cast<quint16>(extent.x()), static_cast<quint16>(extent.y()),
                                             static_cast<quint8>(extent.z())));
        const auto& fieldData = entry.area().field_data();
        // An area whose message carries no fields keeps `m_mapFields` as constructed.
        if (fieldData.has_serialized_fields()) {
            const std::string& bytes = fieldData.serialized_fields();
            // The length is passed explicitly because the bytes may contain zeros, at which a
            // plain C string would end. The constructor copies them, so they outlive the message.
            area.m_mapFields = QByteArray(bytes.data(), static_cast<int>(bytes.size()));
        }
        mapData.m_houseMapAreas.push_back(std::move(area));
    }
    return mapData;
}

void storeStaticContentInformation(cyclopedia::TStaticContentInformation information)
{
    TStaticTables& table = tables();
    table.monsters = std::move(information.m_monsters);
    sortById(table.monsters, &cyclopedia::TStaticMonsterData::m_raceId);
    // The name index was built from the previous monsters and would answer with their races.
    // Clearing it makes the next name lookup rebuild it.
    table.monsterRacesByFoldedName.reset();
    table.bossMonsters = std::move(information.m_bossMonsters);
    sortById(table.bossMonsters, &cyclopedia::TStaticMonsterData::m_raceId);
    table.achievements = std::move(information.m_achievements);
    sortById(table.achievements, &cyclopedia::TStaticAchievementData::m_id);
    table.houses = std::move(information.m_houses);
    sortById(table.houses, &cyclopedia::TStaticHouseData::m_id);
    // emplace leaves an existing key alone: storing id 7 as "A" and later as "B" keeps "A".
    for (auto& quest : information.m_quests)
        table.quests.emplace(quest.m_id, std::move(quest.m_name));
}

// Independent of the other store: areas refer to houses by id only, and nothing here checks that
// such a house exists.
void storeStaticMapData(cyclopedia::TStaticMapData mapData)
{
    TStaticTables& table = tables();
    table.houseMapAreas = std::move(mapData.m_houseMapAreas);
    sortById(table.houseMapAreas, &cyclopedia::TStaticHouseMapArea::m_houseId);
}

// Like the four getters below, returns the live table. The reference itself stays valid, but the
// next store replaces the contents, so iterators and element pointers must not be kept across it.
const std::vector<cyclopedia::TStaticMonsterData>& getStaticMonsters()
{
    return tables().monsters;
}

const std::vector<cyclopedia::TStaticMonsterData>& getStaticBossMonsters()
{
    return tables().bossMonsters;
}

const std::vector<cyclopedia::TStaticAchievementData>& getStaticAchievements()
{
    return tables().achievements;
}

const std::vector<cyclopedia::TStaticHouseData>& getStaticHouses()
{
    return tables().houses;
}

const std::vector<cyclopedia::TStaticHouseMapArea>& getStaticHouseMapAreas()
{
    return tables().houseMapAreas;
}

std::optional<cyclopedia::TStaticMonsterData> findStaticMonster(quint16 raceId)
{
    return findRecord(tables().monsters, raceId, &cyclopedia::TStaticMonsterData::m_raceId);
}

quint16 findStaticMonsterRaceIdByName(const QString& name)
{
    TStaticTables& table = tables();
    // Tests whether an index exists, not whether it has entries: an empty monster table yields an
    // empty index that is kept until the next store.
    if (!table.monsterRacesByFoldedName) {
        QHash<QString, quint16> races;
        races.reserve(static_cast<int>(table.monsters.size()));
        for (const auto& monster : table.monsters) {
            const QString folded = monster.m_name.toCaseFolded();
            // insert would overwrite, so the check lets the first record win. The table ascends by
            // race id, so a name shared by races 12 and 40 gives 12.
            if (!races.contains(folded))
                races.insert(folded, monster.m_raceId);
        }
        table.monsterRacesByFoldedName = std::move(races);
    }
    // The name is folded as the keys were; folding only one side would miss names that differ in
    // case.
    return table.monsterRacesByFoldedName->value(name.toCaseFolded(), 0);
}

std::optional<cyclopedia::TStaticMonsterData> findStaticBossMonster(quint16 raceId)
{
    return findRecord(tables().bossMonsters, raceId, &cyclopedia::TStaticMonsterData::m_raceId);
}

std::optional<cyclopedia::TStaticAchievementData> findStaticAchievement(quint16 achievementId)
{
    return findRecord(tables().achievements, achievementId, &cyclopedia::TStaticAchievementData::m_id);
}

std::optional<QString> findStaticQuestName(quint32 questId)
{
    const auto& quests = tables().quests;
    const auto found = quests.find(questId);
    if (found == quests.end())
        return std::nullopt;
    return found->second;
}

cyclopedia::TStaticHouseData getStaticHouseData(quint32 houseId)
{
    // Built on every call, even if the house exists. It carries the requested id, so the caller
    // can still tell which house was meant.
    cyclopedia::TStaticHouseData placeholder;
    placeholder.m_id = houseId;
    placeholder.m_name = qtTrId("dummy_unknown");
    placeholder.m_description = placeholder.m_name;
    placeholder.m_town = placeholder.m_name;
    return findRecord(tables().houses, houseId, &cyclopedia::TStaticHouseData::m_id).value_or(placeholder);
}

// Before any map data has been stored, every id gets the placeholder.
cyclopedia::TStaticHouseMapArea getStaticHouseMapArea(quint32 houseId)
{
    cyclopedia::TStaticHouseMapArea placeholder;
    placeholder.m_houseId = houseId;
    return findRecord(tables().houseMapAreas, houseId, &cyclopedia::TStaticHouseMapArea::m_houseId)
        .value_or(placeholder);
}

std::vector<quint32> getStaticQuestIds()
{
    const auto& quests = tables().quests;
    std::vector<quint32> ids;
    ids.reserve(quests.size());
    // Follows the hash map's iteration order, which is unspecified; unlike the tables, the ids are
    // not ascending, so a caller that needs an order must sort them.
    for (const auto& entry : quests)
        ids.push_back(entry.first);
    return ids;
}

}  // namespace marok::assets
