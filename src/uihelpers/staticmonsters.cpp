#include "uihelpers/staticmonsters.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/outfitappearanceinstance.h"
#include "appearances/outfitconfiguration.h"
#include "assets/staticdata.h"

#include <QDebug>

#include <algorithm>
#include <exception>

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

std::shared_ptr<appearances::TOutfitAppearanceInstance> createMonsterAppearanceInstance(
    quint16 raceId, const std::shared_ptr<appearances::TAppearanceInstanceFactory>& pFactory)
{
    const cyclopedia::TStaticMonsterData* pRecord = findStaticMonster(raceId, staticMonsterTable());
    if (pRecord == nullptr)
        pRecord = findStaticMonster(raceId, staticBossTable());
    if (pRecord == nullptr || !pFactory)
        return nullptr;
    try {
        if (pRecord->m_objectLookType != 0)
            return pFactory->createObjectOutfit(pRecord->m_objectLookType, appearances::TAnimationInfo{});
        // Direction 2 faces the viewer.
        constexpr quint8 FACING_SOUTH = 2;
        const appearances::TOutfitConfiguration configuration{pRecord->m_colors[0],  pRecord->m_colors[1],
                                                              pRecord->m_colors[2],  pRecord->m_colors[3],
                                                              pRecord->m_firstAddon, pRecord->m_secondAddon};
        return pFactory->createOutfit(pRecord->m_lookType, FACING_SOUTH, configuration, appearances::TAnimationInfo{});
    } catch (const std::exception& error) {
        // The static data named a look the appearances do not have; the interface shows nothing.
        qWarning() << "No appearance for race" << raceId << ":" << error.what();
        return nullptr;
    }
}

}  // namespace marok::uihelpers
