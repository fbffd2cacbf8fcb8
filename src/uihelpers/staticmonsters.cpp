#include "uihelpers/staticmonsters.h"

#include "assets/staticdata.h"

#include <algorithm>

namespace marok::uihelpers {

namespace {

const cyclopedia::TStaticMonsterData DEFAULT_STATIC_MONSTER{};

cyclopedia::TStaticMonsterData copyOrDefault(const cyclopedia::TStaticMonsterData* pRecord)
{
    return pRecord != nullptr ? *pRecord : DEFAULT_STATIC_MONSTER;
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
    const auto found = std::lower_bound(
        table.begin(), table.end(), raceId,
        [](const cyclopedia::TStaticMonsterData& record, quint16 id) { return record.m_raceId < id; });
    if (found == table.end() || found->m_raceId != raceId)
        return nullptr;
    return &*found;
}

cyclopedia::TStaticMonsterData staticMonsterData(quint16 raceId)
{
    return copyOrDefault(findStaticMonster(raceId, staticMonsterTable()));
}

cyclopedia::TStaticMonsterData staticBossData(quint16 raceId)
{
    return copyOrDefault(findStaticMonster(raceId, staticBossTable()));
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

}  // namespace marok::uihelpers
