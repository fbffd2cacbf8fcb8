#pragma once

#include "cyclopedia/staticcontentinformation.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

namespace marok::appearances {
class TAppearanceInstanceFactory;
class TOutfitAppearanceInstance;
}  // namespace marok::appearances

namespace marok::cyclopedia {

using TStaticMonsterTable = std::vector<TStaticMonsterData>;

// The record of exactly that race id in a table sorted by race id, or null.
const TStaticMonsterData* findStaticMonsterRecord(quint16 raceId, const TStaticMonsterTable& table);

// How a monster looks in the interface: its outfit facing south with its colours and add-ons,
// or the object it shows instead. Null without a factory or when the appearances lack the look.
std::shared_ptr<appearances::TOutfitAppearanceInstance> createStaticMonsterAppearance(
    const TStaticMonsterData& record, const std::shared_ptr<appearances::TAppearanceInstanceFactory>& pFactory);

// The static monster and boss tables of the static-data asset, read through the functions the
// session's owner hands in: the asset may be stored again while a session lives.
class TStaticMonsterTables
{
public:
    using TTableSource = std::function<const TStaticMonsterTable&()>;

    // Two empty tables.
    TStaticMonsterTables();
    TStaticMonsterTables(TTableSource monsters, TTableSource bosses);

    // Copies of the record, or of the all-empty default record.
    TStaticMonsterData monsterData(quint16 raceId) const;
    TStaticMonsterData bossData(quint16 raceId) const;
    // The monster table's record, else the boss table's, else null.
    const TStaticMonsterData* findMonsterOrBoss(quint16 raceId) const;
    // The capitalised name from the monster table, else from the boss table, else the translated
    // unknown-monster text.
    QString displayName(quint16 raceId) const;
    // The look of the monster or boss; null for a race in neither table.
    std::shared_ptr<appearances::TOutfitAppearanceInstance> createAppearance(
        quint16 raceId, const std::shared_ptr<appearances::TAppearanceInstanceFactory>& pFactory) const;

private:
    TTableSource m_monsters;
    TTableSource m_bosses;
};

}  // namespace marok::cyclopedia
