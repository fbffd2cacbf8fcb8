#pragma once

#include "cyclopedia/staticcontentinformation.h"

#include <QtGlobal>

#include <vector>

namespace marok::uihelpers {

using TStaticMonsterTable = std::vector<cyclopedia::TStaticMonsterData>;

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

}  // namespace marok::uihelpers
