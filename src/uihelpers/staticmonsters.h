#pragma once

#include "cyclopedia/staticmonstertables.h"

#include <QtGlobal>

#include <memory>
#include <vector>

namespace marok::appearances {
class TAppearanceInstanceFactory;
class TOutfitAppearanceInstance;
}  // namespace marok::appearances

namespace marok::uihelpers {

using TStaticMonsterTable = cyclopedia::TStaticMonsterTable;

// The tables the static-data asset filled, ascending by race id.
const TStaticMonsterTable& staticMonsterTable();
const TStaticMonsterTable& staticBossTable();

// The record of exactly that race id in a table sorted by race id, or null.
const cyclopedia::TStaticMonsterData* findStaticMonster(quint16 raceId, const TStaticMonsterTable& table);
// Copies of the record, or of the all-empty default record.
cyclopedia::TStaticMonsterData staticMonsterData(quint16 raceId);
cyclopedia::TStaticMonsterData staticBossData(quint16 raceId);
// The bosses the team finder offers: those without the exclusion flag, in table order.
std::vector<quint16> unflaggedBossRaceIds();

// How a monster or boss looks in the interface: its outfit facing south with its colours and
// add-ons, or the object it shows instead. Null for a race in neither table or without a factory.
std::shared_ptr<appearances::TOutfitAppearanceInstance> createMonsterAppearanceInstance(
    quint16 raceId, const std::shared_ptr<appearances::TAppearanceInstanceFactory>& pFactory);

}  // namespace marok::uihelpers
