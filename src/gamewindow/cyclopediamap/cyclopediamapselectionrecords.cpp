/*
 * Turns the id or coordinate in a selection record into the values to display. Names and the area
 * hierarchy come from the static data, exploration, donations and creature knowledge from the
 * session's map storage. Filling a sub-area also fills its parent area, and sub-areas and passages
 * share occurrencesOf for their creature lists.
 */
#include "gamewindow/cyclopediamap/cyclopediamapselectionrecords.h"

#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "uihelpers/texts.h"

#include <algorithm>

namespace marok::gamewindow {

namespace {

// A viewpoint entry counts as found only when its value equals this one.
constexpr std::int32_t VIEWPOINT_FOUND = 1;

}  // namespace

TCyclopediaMapSelectionRecordFiller::TCyclopediaMapSelectionRecordFiller(
    const cyclopedia::TCyclopediaMapStorage* pMapStorage,
    const cyclopedia::TCyclopediaMapStaticDataStorage* pStaticData)
    : m_pMapStorage(pMapStorage)
    , m_pStaticData(pStaticData)
{
}

void TCyclopediaMapSelectionRecordFiller::fill(TCyclopediaMapAreaInfo& area) const
{
    if (!canFill())
        return;
    const auto record = m_pStaticData->getAreaRecord(area.areaId);
    area.areaName = m_pStaticData->getAreaName(area.areaId);
    area.subAreaIds = m_pStaticData->getSubAreaIdsOfArea(area.areaId);
    area.isFullyExplored = m_pMapStorage->isAreaFullyExplored(area.areaId);
    area.percentExplored = m_pMapStorage->getAreaExploredFraction(area.areaId);
    area.donatedAmount = m_pMapStorage->getAreaDonationAmount(area.areaId);
    area.donationsTooltip = m_pMapStorage->getAreaDonationsTooltip();
    area.donationThreshold = m_pMapStorage->getDonationThreshold();
    // An area without a static record is shown as accepting donations.
    area.rejectDonations = record && record->rejectDonations;
}

void TCyclopediaMapSelectionRecordFiller::fill(TCyclopediaMapSubAreaInfo& subArea) const
{
    if (!canFill())
        return;
    // The parent's id has to be set before the nested fill, which looks everything up by it; the
    // exploration flag it yields decides the viewpoint numbers below.
    subArea.parentArea.areaId = m_pStaticData->getSubAreaParentAreaId(subArea.subAreaId);
    fill(subArea.parentArea);
    subArea.subAreaName = m_pStaticData->getSubAreaName(subArea.subAreaId);
    subArea.unlockable = m_pMapStorage->isSubAreaUnlockable(subArea.subAreaId);
    subArea.isCompleted = m_pMapStorage->isSubAreaCompleted(subArea.subAreaId);
    if (subArea.parentArea.isFullyExplored || subArea.isCompleted) {
        subArea.viewpointsCount = TCyclopediaMapSubAreaInfo::VIEWPOINTS_PER_SUB_AREA;
        subArea.viewpointsFound = TCyclopediaMapSubAreaInfo::VIEWPOINTS_PER_SUB_AREA;
    } else if (m_pMapStorage->getViewpointSubAreaId() == subArea.subAreaId) {
        const auto& types = m_pMapStorage->getViewpointTypes();
        // Both numbers are capped before narrowing to eight bits, since 300 would otherwise wrap
        // to 44.
        subArea.viewpointsCount = static_cast<std::uint8_t>(std::min<int>(m_pMapStorage->getViewpointCount(), 255));
        subArea.viewpointsFound = static_cast<std::uint8_t>(
            std::min<std::ptrdiff_t>(std::count_if(types.begin(), types.end(),
                                                   [](const auto& entry) { return entry.second == VIEWPOINT_FOUND; }),
                                     255));
    } else {
        subArea.viewpointsCount = 0;
        subArea.viewpointsFound = 0;
    }
    subArea.occurrences = occurrencesOf(subArea.subAreaId);
}

void TCyclopediaMapSelectionRecordFiller::fill(TCyclopediaMapPassageInfo& passage) const
{
    if (!canFill())
        return;
    const auto subAreaIds = m_pMapStorage->getPassageSubAreaIds(passage.coordinate);
    if (!subAreaIds)
        return;
    // Assigning by id replaces the entry of a sub-area already listed, but entries for other ids
    // from an earlier fill remain.
    for (const std::uint16_t subAreaId : *subAreaIds)
        passage.reachable[subAreaId] = occurrencesOf(subAreaId);
}

TCyclopediaCreatureOccurrences TCyclopediaMapSelectionRecordFiller::occurrencesOf(std::uint16_t subAreaId) const
{
    TCyclopediaCreatureOccurrences occurrences;
    occurrences.subAreaId = subAreaId;
    if (!canFill())
        return occurrences;
    occurrences.subAreaName = m_pStaticData->getSubAreaName(subAreaId);
    for (const cyclopedia::TCreatureOccurrence& occurrence : m_pMapStorage->getSubAreaCreatureOccurrences(subAreaId)) {
        TCyclopediaCreatureEntry entry;
        entry.raceId = occurrence.raceId;
        // Without knowledge of the creature the entry carries a translated placeholder instead of
        // its name, though the race id is still passed on.
        entry.isUnknown = !m_pMapStorage->getMonsterKnowledge(occurrence.raceId);
        entry.raceName = entry.isUnknown ? qtTrId("monsters_unknown_name") : uihelpers::monsterName(occurrence.raceId);
        // The occurrence value becomes the category key, and creatures keep the storage's order
        // within a category.
        occurrences.creatures[occurrence.occurrence].push_back(std::move(entry));
    }
    return occurrences;
}

}  // namespace marok::gamewindow
