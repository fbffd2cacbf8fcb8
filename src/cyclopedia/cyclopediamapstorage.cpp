/*
 * Holds the changing state of the cyclopedia map and answers map queries from it. Setters replace
 * or extend plain maps and sets, and raids, viewpoints and passages are also put into spatial
 * indexes, so that a cuboid query finds them by position. Many setters emit a signal once the new
 * state is stored, and listeners then read it back through the queries and getters. Names, labels
 * and parent ids come from the static data storage, which may be null. decorateAreaRecord joins
 * both sides: it takes an area or sub-area record and fills in raid count, donation flag and
 * colour from the state kept here.
 */
#include "cyclopedia/cyclopediamapstorage.h"

#include "creatures/creature.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "minimap/worldmapareaindex.h"

#include <QColor>
#include <QLocale>

#include <algorithm>
#include <utility>

namespace marok::cyclopedia {

using worldmap::TGenericWorldMapAreaData;
using worldmap::TWorldMapArea;
using worldmap::TWorldMapCoordinate;

namespace {

// 1/64 for areas and 1/16 for sub-areas, so the two announcements differ by a factor of four. Both
// are powers of two and therefore exact as float.
constexpr float AREA_ANNOUNCEMENT_SCALE = 0.015625f;
constexpr float SUB_AREA_ANNOUNCEMENT_SCALE = 0.0625f;
constexpr std::int32_t GRADE_FULLY_EXPLORED = 3;
constexpr std::int32_t VIEWPOINT_REACHED = 1;

// Which colour wins is decided by the order of the tests in decorateArea and decorateSubArea, as
// several conditions can hold for one record.
const QColor CLICKED_COLOR(QStringLiteral("#ffd015"));
const QColor COMPLETED_COLOR(QStringLiteral("#66ff5e"));
const QColor IN_PROGRESS_COLOR(QStringLiteral("#cc3391"));
const QColor OPEN_COLOR(QStringLiteral("#ffffff"));
const QColor OTHER_COLOR(QStringLiteral("#8f8f8f"));

// The records are copied out of the index, so a result stays valid when the index is cleared or
// rebuilt later.
std::vector<TGenericWorldMapAreaData> mapQueryRecords(const worldmap::TWorldMapAreaIndex& index,
                                                      const worldmap::TWorldMapCuboid& cuboid)
{
    std::vector<TGenericWorldMapAreaData> records;
    for (const auto& entry : worldmap::queryWorldMapAreasInRTree(index, cuboid, 1))
        records.push_back(entry.second);
    return records;
}

// The same one-field area serves as the key in the tree and as the area in the record, so a record
// found by position also tells its position.
void insertAtField(worldmap::TWorldMapAreaIndex& index, const TWorldMapCoordinate& coordinate,
                   TGenericWorldMapAreaData::TData data)
{
    const TWorldMapArea field(coordinate);
    worldmap::insertWorldMapAreaIntoRTree(index, field, TGenericWorldMapAreaData{field, std::move(data)});
}

// Looks a key up without inserting it, which operator[] would do and which const methods could not
// use. The type of the fallback sets the return type: callers pass std::uint8_t(0) and not 0 to
// get a std::uint8_t back. The result is a copy.
template <typename TMap, typename TKey, typename TValue>
TValue valueOr(const TMap& map, const TKey& key, TValue fallback)
{
    const auto found = map.find(key);
    return found == map.end() ? fallback : TValue(found->second);
}

}  // namespace

struct TCyclopediaMapStorage::TAreaIndexes
{
    worldmap::TWorldMapAreaIndex passageIndex;
    worldmap::TWorldMapAreaIndex viewpointIndex;
    worldmap::TWorldMapAreaIndex raidIndex;
};

// The marker record exists from the start, with a default area, so getPlayerPosition can return a
// reference before any position has arrived.
TCyclopediaMapStorage::TCyclopediaMapStorage(QObject* pParent)
    : QObject(pParent)
    , m_pIndexes(std::make_unique<TAreaIndexes>())
    , m_playerPosition{TWorldMapArea(), worldmap::TPlayerPositionMapAreaData{}}
{
}

// Has to stay in this file: the unique_ptr can delete TAreaIndexes only where that type is
// complete.
TCyclopediaMapStorage::~TCyclopediaMapStorage() = default;

void TCyclopediaMapStorage::setCyclopediaMapStaticDataStorage(
    std::shared_ptr<TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage)
{
    m_pCyclopediaMapStaticDataStorage = std::move(pCyclopediaMapStaticDataStorage);
}

// All three collections are replaced before the one signal, so a listener never sees new grades
// next to old completed or unlockable sets. Ids absent from the new data fall back to unexplored,
// not completed and not unlockable.
void TCyclopediaMapStorage::setAreaExplorationData(const std::map<std::uint16_t, TAreaExploreState>& areaExploreStates,
                                                   const std::set<std::uint16_t>& completedSubAreaIds,
                                                   const std::set<std::uint16_t>& unlockableSubAreaIds)
{
    m_areaExploreStates = areaExploreStates;
    m_completedSubAreaIds = completedSubAreaIds;
    m_unlockableSubAreaIds = unlockableSubAreaIds;
    Q_EMIT areaAndSubAreaDataChanged();
}

// A raid already in the set is not stored twice, but both signals are still emitted.
// activeRaidsChanged comes first, from the rebuild, so the index already holds the raid when
// activeRaidAdded arrives.
void TCyclopediaMapStorage::addActiveRaid(const TWorldMapCoordinate& coordinate)
{
    m_activeRaids.insert(coordinate);
    rebuildActiveRaidIndex();
    Q_EMIT activeRaidAdded(coordinate);
}

// An unknown coordinate changes nothing and emits nothing.
void TCyclopediaMapStorage::removeActiveRaid(const TWorldMapCoordinate& coordinate)
{
    if (m_activeRaids.erase(coordinate) == 0)
        return;
    rebuildActiveRaidIndex();
}

// Fills the index anew from m_activeRaids, which holds each coordinate once, so the index gets one
// entry per raid.
void TCyclopediaMapStorage::rebuildActiveRaidIndex()
{
    m_pIndexes->raidIndex.clear();
    for (const TWorldMapCoordinate& coordinate : m_activeRaids)
        insertAtField(m_pIndexes->raidIndex, coordinate, worldmap::TActiveRaidMapAreaData{});
    Q_EMIT activeRaidsChanged();
}

// Announces a raid only when the count rises. For one id, the calls 0, 2, 2, 1, 3 announce at the
// first 2 and at the 3; the repeated 2 returns early and the drop to 1 is just stored.
void TCyclopediaMapStorage::setImminentRaidCount(EImminentRaidScope scope, std::uint16_t id, std::uint8_t count)
{
    auto& counts = scope == EImminentRaidScope::Area ? m_areaImminentRaidCounts : m_subAreaImminentRaidCounts;
    const auto found = counts.find(id);
    if (found == counts.end()) {
        counts.emplace(id, count);
        if (count != 0)
            announceImminentRaid(scope, id);
        return;
    }
    const std::uint8_t previous = found->second;
    if (previous == count)
        return;
    // Stored before the announcement, so a slot that decorates a record in response gets the new
    // count.
    found->second = count;
    if (count > previous)
        announceImminentRaid(scope, id);
}

void TCyclopediaMapStorage::announceImminentRaid(EImminentRaidScope scope, std::uint16_t id)
{
    if (!m_pCyclopediaMapStaticDataStorage)
        return;
    TWorldMapCoordinate label;
    // The scope alone picks the lookup: an area id that is not found is not tried as a sub-area.
    if (scope == EImminentRaidScope::Area) {
        if (const auto area = m_pCyclopediaMapStaticDataStorage->getAreaRecord(id))
            label = area->labelCoordinate;
    } else if (const auto subArea = m_pCyclopediaMapStaticDataStorage->getSubAreaRecord(id)) {
        label = subArea->labelCoordinate;
    }
    const float scale = scope == EImminentRaidScope::Area ? AREA_ANNOUNCEMENT_SCALE : SUB_AREA_ANNOUNCEMENT_SCALE;
    Q_EMIT imminentRaidAnnouncement(label, TMapScaleFactor{scale});
}

// Replaces the viewpoints of whichever sub-area was set before; one sub-area is held at a time.
// The signal is emitted once after clearing and again after each viewpoint, so three viewpoints
// give four signals and an empty list gives one. The count is kept as given and not compared with
// the list.
void TCyclopediaMapStorage::setViewpoints(std::uint16_t subAreaId, std::uint16_t count,
                                          const std::vector<TViewpoint>& viewpoints)
{
    m_viewpointSubAreaId = subAreaId;
    m_viewpointCount = count;
    m_viewpointTypes.clear();
    m_pIndexes->viewpointIndex.clear();
    Q_EMIT viewpointsChanged();
    for (const TViewpoint& viewpoint : viewpoints) {
        m_viewpointTypes[viewpoint.coordinate] = viewpoint.type;
        // The index record has only reached or not reached: type 1 becomes 1 and other values
        // become 0. The type itself stays readable through getViewpointTypes.
        insertAtField(m_pIndexes->viewpointIndex, viewpoint.coordinate,
                      worldmap::TViewpointMapAreaData{std::uint8_t(viewpoint.type == VIEWPOINT_REACHED)});
        Q_EMIT viewpointsChanged();
    }
}

// The record carries its own coordinate, which is the key getPassageSubAreaIds needs to find the
// current list.
void TCyclopediaMapStorage::addPassage(const TWorldMapCoordinate& coordinate,
                                       const std::vector<std::uint16_t>& subAreaIds)
{
    m_passages[coordinate] = subAreaIds;
    insertAtField(m_pIndexes->passageIndex, coordinate, worldmap::TPassageMapAreaData{0, subAreaIds, coordinate});
    Q_EMIT passagesChanged();
}

void TCyclopediaMapStorage::setSubAreaCreatureOccurrences(std::uint16_t subAreaId,
                                                          const std::vector<TCreatureOccurrence>& occurrences)
{
    m_subAreaCreatureOccurrences[subAreaId] = occurrences;
}

void TCyclopediaMapStorage::setMonsterKnowledge(std::uint16_t raceId, bool known)
{
    m_monsterKnowledge[raceId] = known ? 1 : 0;
}

// Emits twice: at the first signal the donations are new but the threshold is still the previous
// one, and at the second both belong together.
void TCyclopediaMapStorage::setAreaDonations(std::uint64_t threshold,
                                             const std::map<std::uint16_t, TAreaDonation>& donations)
{
    m_areaDonations = donations;
    Q_EMIT areaDonationsChanged();
    m_donationThreshold = threshold;
    Q_EMIT areaDonationsChanged();
}

void TCyclopediaMapStorage::setPlayerArea(std::uint16_t areaId)
{
    m_playerAreaId = areaId;
    Q_EMIT playerAreaChanged();
}

void TCyclopediaMapStorage::setClickedAreaId(std::uint16_t areaId)
{
    if (areaId == m_clickedAreaId)
        return;
    m_clickedAreaId = areaId;
    Q_EMIT clickedAreaChanged();
}

// The creature is held weakly and is not kept alive from here. If it is already gone, no
// connection is made and the marker keeps its last coordinate.
void TCyclopediaMapStorage::onPlayerCreatureAddedToGameSession(std::weak_ptr<marok::creatures::TCreature> pPlayer)
{
    // An earlier player creature (an earlier login) no longer moves the marker.
    m_connections.disconnectAll();
    m_pPlayerCreature = pPlayer;
    if (const auto pCreature = pPlayer.lock())
        m_connections.addConnection(connect(pCreature.get(), &marok::creatures::TCreature::positionWasUpdated, this,
                                            &TCyclopediaMapStorage::onPlayerPositionWasUpdated));
    // Uses the coordinate stored last; the position of the new creature arrives with its next
    // positionWasUpdated.
    updatePlayerPositionEntry();
}

void TCyclopediaMapStorage::onPlayerPositionWasUpdated(marok::worldmap::TWorldMapCoordinate Coordinate)
{
    m_playerCoordinate = Coordinate;
    updatePlayerPositionEntry();
}

// Changes only the area; the data part set in the constructor keeps marking the record as the
// player position.
void TCyclopediaMapStorage::updatePlayerPositionEntry()
{
    m_playerPosition.area = TWorldMapArea(m_playerCoordinate);
    Q_EMIT playerPositionChanged();
}

std::vector<TGenericWorldMapAreaData> TCyclopediaMapStorage::queryPassages(
    const worldmap::TWorldMapCuboid& cuboid) const
{
    return mapQueryRecords(m_pIndexes->passageIndex, cuboid);
}

std::vector<TGenericWorldMapAreaData> TCyclopediaMapStorage::queryViewpoints(
    const worldmap::TWorldMapCuboid& cuboid) const
{
    return mapQueryRecords(m_pIndexes->viewpointIndex, cuboid);
}

std::vector<TGenericWorldMapAreaData> TCyclopediaMapStorage::queryActiveRaids(
    const worldmap::TWorldMapCuboid& cuboid) const
{
    return mapQueryRecords(m_pIndexes->raidIndex, cuboid);
}

bool TCyclopediaMapStorage::isAreaFullyExplored(std::uint16_t areaId) const
{
    const auto found = m_areaExploreStates.find(areaId);
    return found != m_areaExploreStates.end() && found->second.grade == GRADE_FULLY_EXPLORED;
}

// Returned as stored, without clamping to 0 to 1; decorateArea handles values above 1 itself.
float TCyclopediaMapStorage::getAreaExploredFraction(std::uint16_t areaId) const
{
    const auto found = m_areaExploreStates.find(areaId);
    return found == m_areaExploreStates.end() ? 0.0f : found->second.exploredFraction;
}

bool TCyclopediaMapStorage::isSubAreaCompleted(std::uint16_t subAreaId) const
{
    return m_completedSubAreaIds.count(subAreaId) != 0;
}

bool TCyclopediaMapStorage::isSubAreaUnlockable(std::uint16_t subAreaId) const
{
    return m_unlockableSubAreaIds.count(subAreaId) != 0;
}

std::vector<TCreatureOccurrence> TCyclopediaMapStorage::getSubAreaCreatureOccurrences(std::uint16_t subAreaId) const
{
    return valueOr(m_subAreaCreatureOccurrences, subAreaId, std::vector<TCreatureOccurrence>());
}

bool TCyclopediaMapStorage::getAreaDonationFlag(std::uint16_t areaId) const
{
    const auto found = m_areaDonations.find(areaId);
    return found != m_areaDonations.end() && found->second.flag;
}

std::uint64_t TCyclopediaMapStorage::getAreaDonationAmount(std::uint16_t areaId) const
{
    const auto found = m_areaDonations.find(areaId);
    return found == m_areaDonations.end() ? 0 : found->second.amount;
}

bool TCyclopediaMapStorage::getMonsterKnowledge(std::uint16_t raceId) const
{
    return valueOr(m_monsterKnowledge, raceId, std::uint8_t(0)) != 0;
}

// Tells no passage on this field (nullopt) from a passage with an empty list.
std::optional<std::vector<std::uint16_t>> TCyclopediaMapStorage::getPassageSubAreaIds(
    const worldmap::TWorldMapCoordinate& coordinate) const
{
    const auto found = m_passages.find(coordinate);
    if (found == m_passages.end())
        return std::nullopt;
    return found->second;
}

QString TCyclopediaMapStorage::getAreaDonationsTooltip() const
{
    std::vector<std::pair<std::uint16_t, std::uint64_t>> amounts;
    // Without static data the list stays empty and the method returns below, so the row loop can
    // use the pointer without another check.
    if (m_pCyclopediaMapStaticDataStorage) {
        for (const auto& [areaId, donation] : m_areaDonations)
            if (donation.amount != 0)
                amounts.emplace_back(areaId, donation.amount);
    }
    if (amounts.empty())
        return qtTrId("area_value_tooltip_no_values");
    // Largest amount first. The sort is stable and the map iterates by id, so equal amounts stay
    // in ascending area id: 3 with 500, 5 with 900 and 8 with 500 come out as 5, 3, 8.
    std::stable_sort(amounts.begin(), amounts.end(), [](const auto& a, const auto& b) { return a.second > b.second; });

    // A fixed locale groups digits the same way on every system: 1234567 becomes 1,234,567.
    const QLocale english(QLocale::English);
    QString text = QStringLiteral("<table><tr><th colspan=2 align=center>") + qtTrId("area_value_tooltip")
        + QStringLiteral("</th></tr>");
    for (const auto& [areaId, amount] : amounts) {
        // Names come from the map asset: escaped before they join the markup.
        text += QStringLiteral("<tr><td>") + m_pCyclopediaMapStaticDataStorage->getAreaName(areaId).toHtmlEscaped()
            + QStringLiteral("</td><td align=right>") + english.toString(qulonglong(amount))
            + QStringLiteral("</td></tr>");
    }
    return text + QStringLiteral("</table>");
}

void TCyclopediaMapStorage::decorateAreaRecord(TGenericWorldMapAreaData& record) const
{
    // The pointer form of boost::get returns null for another type instead of throwing, which
    // leaves other kinds of record untouched.
    if (auto* pArea = boost::get<worldmap::TAreaWorldMapAreaData>(&record.data))
        decorateArea(*pArea);
    else if (auto* pSubArea = boost::get<worldmap::TSubAreaWorldMapAreaData>(&record.data))
        decorateSubArea(*pSubArea);
}

void TCyclopediaMapStorage::decorateArea(worldmap::TAreaWorldMapAreaData& area) const
{
    area.imminentRaidCount = valueOr(m_areaImminentRaidCounts, area.areaId, std::uint8_t(0));
    area.donationFlag = getAreaDonationFlag(area.areaId) ? 1 : 0;
    // The click wins over full exploration, and that wins over the fraction. Otherwise 0.4 gives
    // the in-progress colour, 0 or an unknown area the open one, and 1.2 the other one.
    if (area.areaId == m_clickedAreaId) {
        area.color = CLICKED_COLOR;
    } else if (isAreaFullyExplored(area.areaId)) {
        area.color = COMPLETED_COLOR;
    } else {
        const float fraction = getAreaExploredFraction(area.areaId);
        if (fraction > 0.0f)
            area.color = fraction <= 1.0f ? IN_PROGRESS_COLOR : OTHER_COLOR;
        else
            area.color = OPEN_COLOR;
    }
}

void TCyclopediaMapStorage::decorateSubArea(worldmap::TSubAreaWorldMapAreaData& subArea) const
{
    const std::uint16_t id = subArea.subAreaId;
    subArea.imminentRaidCount = valueOr(m_subAreaImminentRaidCounts, id, std::uint8_t(0));
    // Donations are kept per area, so a sub-area shows the flag of its parent; without static data
    // the parent is unknown and the flag is 0.
    subArea.donationFlag = m_pCyclopediaMapStaticDataStorage
            && getAreaDonationFlag(m_pCyclopediaMapStaticDataStorage->getSubAreaParentAreaId(id))
        ? 1
        : 0;
    // The first match wins, so a completed sub-area keeps its completed colour even while its
    // viewpoints are the ones loaded.
    if (id == m_clickedAreaId)
        subArea.color = CLICKED_COLOR;
    else if (isSubAreaCompleted(id))
        subArea.color = COMPLETED_COLOR;
    else if (id == m_viewpointSubAreaId)
        subArea.color = IN_PROGRESS_COLOR;
    else if (isSubAreaUnlockable(id))
        subArea.color = OPEN_COLOR;
    else
        subArea.color = OTHER_COLOR;
}

}  // namespace marok::cyclopedia
