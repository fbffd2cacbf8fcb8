/*
 * Answers lookups in the monster and boss tables of the static data. Table access goes straight to
 * the asset's getters, while record copies and appearances go through one shared object that is
 * built on the same getters.
 */
#include "uihelpers/staticmonsters.h"

#include "appearances/outfitappearanceinstance.h"
#include "assets/staticdata.h"
#include "cyclopedia/staticmonstertables.h"

namespace marok::uihelpers {

namespace {

// The asset's tables as they stand at each call.
const cyclopedia::TStaticMonsterTables& assetMonsterTables()
{
    // Created once, on first use. It receives the getter functions and not the tables, so no table
    // has to be filled at that moment.
    static const cyclopedia::TStaticMonsterTables tables(&assets::getStaticMonsters, &assets::getStaticBossMonsters);
    return tables;
}

}  // namespace

const TStaticMonsterTable& staticMonsterTable()
{
    return assets::getStaticMonsters();
}

const TStaticMonsterTable& staticBossTable()
{
    return assets::getStaticBossMonsters();
}

const cyclopedia::TStaticMonsterData* findStaticMonster(quint16 raceId, const TStaticMonsterTable& table)
{
    // Searches only the table passed in; a caller that accepts monsters and bosses alike, such as
    // monsterName, has to ask twice.
    return cyclopedia::findStaticMonsterRecord(raceId, table);
}

cyclopedia::TStaticMonsterData staticMonsterData(quint16 raceId)
{
    return assetMonsterTables().monsterData(raceId);
}

cyclopedia::TStaticMonsterData staticBossData(quint16 raceId)
{
    return assetMonsterTables().bossData(raceId);
}

std::vector<quint16> unflaggedBossRaceIds()
{
    std::vector<quint16> raceIds;
    for (const auto& boss : staticBossTable()) {
        if (!boss.m_excludedFromActivities)
            raceIds.push_back(boss.m_raceId);
    }
    return raceIds;
}

std::shared_ptr<appearances::TOutfitAppearanceInstance> createMonsterAppearanceInstance(
    quint16 raceId, const std::shared_ptr<appearances::TAppearanceInstanceFactory>& pFactory)
{
    return assetMonsterTables().createAppearance(raceId, pFactory);
}

}  // namespace marok::uihelpers
