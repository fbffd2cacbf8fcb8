#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <QString>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace marok::cyclopedia {
class TCyclopediaMapStaticDataStorage;
class TCyclopediaMapStorage;
}  // namespace marok::cyclopedia

namespace marok::gamewindow {

// What the cyclopedia map's information panel shows of a selection, as plain values filled from
// the session's map storage and the client's static map data.

struct TCyclopediaMapAreaInfo
{
    std::uint16_t areaId = 0;
    bool isFullyExplored = false;
    QString areaName;
    float percentExplored = 0.0f;
    std::set<std::uint16_t> subAreaIds;
    std::uint64_t donatedAmount = 0;
    QString donationsTooltip;
    std::uint64_t donationThreshold = 0;
    bool rejectDonations = false;
};

struct TCyclopediaCreatureEntry
{
    std::uint16_t raceId = 0;
    QString raceName;
    bool isUnknown = false;
};

struct TCyclopediaCreatureOccurrences
{
    // 0 common, 1 rare, 2 dynamic.
    static constexpr int CATEGORY_COUNT = 3;

    std::uint16_t subAreaId = 0;
    QString subAreaName;
    std::map<int, std::vector<TCyclopediaCreatureEntry>> creatures;
};

struct TCyclopediaMapSubAreaInfo
{
    // Every sub-area has this many viewpoints; a finished one shows them all found.
    static constexpr std::uint8_t VIEWPOINTS_PER_SUB_AREA = 7;

    std::uint16_t subAreaId = 0;
    QString subAreaName;
    TCyclopediaMapAreaInfo parentArea;
    std::uint8_t viewpointsCount = 0;
    std::uint8_t viewpointsFound = 0;
    bool unlockable = false;
    bool isCompleted = false;
    TCyclopediaCreatureOccurrences occurrences;
};

struct TCyclopediaMapPassageInfo
{
    marok::worldmap::TWorldMapCoordinate coordinate;
    std::map<std::uint16_t, TCyclopediaCreatureOccurrences> reachable;
};

// Fills the records from the storages. Every filler needs both; without one of them a record
// keeps what it had (an occurrence list keeps only its sub-area id).
class TCyclopediaMapSelectionRecordFiller
{
public:
    TCyclopediaMapSelectionRecordFiller(const marok::cyclopedia::TCyclopediaMapStorage* pMapStorage,
                                        const marok::cyclopedia::TCyclopediaMapStaticDataStorage* pStaticData);

    void fill(TCyclopediaMapAreaInfo& area) const;
    void fill(TCyclopediaMapSubAreaInfo& subArea) const;
    // An unknown passage keeps its reachable sub-areas.
    void fill(TCyclopediaMapPassageInfo& passage) const;
    TCyclopediaCreatureOccurrences occurrencesOf(std::uint16_t subAreaId) const;

private:
    bool canFill() const { return m_pMapStorage != nullptr && m_pStaticData != nullptr; }

    const marok::cyclopedia::TCyclopediaMapStorage* m_pMapStorage;
    const marok::cyclopedia::TCyclopediaMapStaticDataStorage* m_pStaticData;
};

}  // namespace marok::gamewindow
