#pragma once

#include "cyclopedia/staticcontentinformation.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace marok::assets {

// The static-data asset (monsters, boss monsters, achievements, houses, quests) as records.
// Outfit colours outside the outfit palette become its first colour (0). Bytes that do not
// parse completely throw std::runtime_error.
cyclopedia::TStaticContentInformation readStaticContentInformation(const QByteArray& assetData);
// The static map-data asset (the map area of every house) as records. Bytes that do not parse
// completely throw std::runtime_error.
cyclopedia::TStaticMapData readStaticMapData(const QByteArray& assetData);

// The consumers of the two assets: they fill the process-wide tables that the lookups below
// read. Monsters, boss monsters, achievements and houses replace their tables, sorted by id;
// quests join the quest table, where an id keeps its first name and nothing is ever removed.
void storeStaticContentInformation(cyclopedia::TStaticContentInformation information);
// Replaces the house map-area table, sorted by house id.
void storeStaticMapData(cyclopedia::TStaticMapData mapData);

// The tables, ascending by id; GUI thread only.
const std::vector<cyclopedia::TStaticMonsterData>& getStaticMonsters();
const std::vector<cyclopedia::TStaticMonsterData>& getStaticBossMonsters();
const std::vector<cyclopedia::TStaticAchievementData>& getStaticAchievements();
const std::vector<cyclopedia::TStaticHouseData>& getStaticHouses();
const std::vector<cyclopedia::TStaticHouseMapArea>& getStaticHouseMapAreas();

// Lookups by id; of several records with one id, one of them.
std::optional<cyclopedia::TStaticMonsterData> findStaticMonster(quint16 raceId);
std::optional<cyclopedia::TStaticMonsterData> findStaticBossMonster(quint16 raceId);
std::optional<cyclopedia::TStaticAchievementData> findStaticAchievement(quint16 achievementId);
std::optional<QString> findStaticQuestName(quint32 questId);
// The race of the first monster record, in table order, whose name equals `name` ignoring
// case; 0 when there is none.
quint16 findStaticMonsterRaceIdByName(const QString& name);

// The house, or a placeholder of that id whose texts are the "dummy_unknown" text.
cyclopedia::TStaticHouseData getStaticHouseData(quint32 houseId);
// The house's map area, or one of that id with an empty area and no map fields.
cyclopedia::TStaticHouseMapArea getStaticHouseMapArea(quint32 houseId);
// Every id of the quest table.
std::vector<quint32> getStaticQuestIds();

}  // namespace marok::assets
