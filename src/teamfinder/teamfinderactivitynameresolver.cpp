/*
 * Looks up the display names and texts for team activities by id, bosses and quests in the static
 * data and areas in the optional map data. A failed lookup is not an error: bosses and area texts
 * fall back to an empty string, while quests return an empty optional.
 */
#include "teamfinder/teamfinderactivitynameresolver.h"

#include "assets/staticdata.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"

namespace marok::teamfinder {

TTeamfinderActivityNameResolver::TTeamfinderActivityNameResolver(
    std::shared_ptr<const marok::cyclopedia::TCyclopediaMapStaticDataStorage> pMapStaticData)
    : m_pMapStaticData(std::move(pMapStaticData))
{
}

TTeamfinderActivityNameResolver::~TTeamfinderActivityNameResolver() = default;

QString TTeamfinderActivityNameResolver::bossName(quint16 raceId) const
{
    const auto boss = marok::assets::findStaticBossMonster(raceId);
    return boss ? boss->m_name : QString();
}

QString TTeamfinderActivityNameResolver::areaName(quint16 areaId) const
{
    // The map data pointer may be empty for the whole life of the resolver, so each use tests it
    // first.
    return m_pMapStaticData ? m_pMapStaticData->getAreaName(areaId) : QString();
}

QString TTeamfinderActivityNameResolver::subAreaName(quint16 subAreaId) const
{
    return m_pMapStaticData ? m_pMapStaticData->getSubAreaName(subAreaId) : QString();
}

QString TTeamfinderActivityNameResolver::areaText(quint16 areaId) const
{
    // Missing map data and an unknown id both end as an empty optional, so one test below covers
    // both.
    const auto area = m_pMapStaticData ? m_pMapStaticData->getAreaRecord(areaId) : std::nullopt;
    return area ? area->alias : QString();
}

QString TTeamfinderActivityNameResolver::subAreaText(quint16 subAreaId) const
{
    const auto subArea = m_pMapStaticData ? m_pMapStaticData->getSubAreaRecord(subAreaId) : std::nullopt;
    return subArea ? subArea->alias : QString();
}

std::optional<QString> TTeamfinderActivityNameResolver::questName(quint32 questId) const
{
    return marok::assets::findStaticQuestName(questId);
}

}  // namespace marok::teamfinder
