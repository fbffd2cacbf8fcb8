#pragma once

#include "minimap/worldmapareadata.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace marok::creatures {
class TCreature;
}

namespace marok::cyclopedia {

class TCyclopediaMapStaticDataStorage;

// A zoom of the cyclopedia map.
struct TMapScaleFactor
{
    float scaleFactor = 1.0f;
};

struct TAreaExploreState
{
    // 0 newbie, 1 grade one, 2 grade two, 3 fully explored.
    std::int32_t grade = 0;
    float exploredFraction = 0.0f;
};

struct TAreaDonation
{
    bool flag = false;
    std::uint64_t amount = 0;
};

struct TCreatureOccurrence
{
    std::uint16_t raceId = 0;
    // 0 common, 1 rare, 2 dynamic.
    std::int32_t occurrence = 0;
};

struct TViewpoint
{
    worldmap::TWorldMapCoordinate coordinate;
    // 0 close, 1 reached.
    std::int32_t type = 0;
};

enum class EImminentRaidScope {
    Area,
    SubArea,
};

// The server's state of the cyclopedia map for one session: exploration, raids, passages,
// viewpoints, donations, creatures per sub-area, and where the player is.
class TCyclopediaMapStorage : public QObject
{
    Q_OBJECT

public:
    explicit TCyclopediaMapStorage(QObject* pParent = nullptr);
    ~TCyclopediaMapStorage() override;

    std::shared_ptr<TCyclopediaMapStaticDataStorage> getCyclopediaMapStaticDataStorage() const
    {
        return m_pCyclopediaMapStaticDataStorage;
    }
    // Names, labels and parent ids; without it nothing is announced and no tooltip is built.
    virtual void setCyclopediaMapStaticDataStorage(
        std::shared_ptr<TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage);
    std::weak_ptr<marok::creatures::TCreature> getPlayerCreature() const { return m_pPlayerCreature; }

    void setAreaExplorationData(const std::map<std::uint16_t, TAreaExploreState>& areaExploreStates,
                                const std::set<std::uint16_t>& completedSubAreaIds,
                                const std::set<std::uint16_t>& unlockableSubAreaIds);
    void addActiveRaid(const worldmap::TWorldMapCoordinate& coordinate);
    void removeActiveRaid(const worldmap::TWorldMapCoordinate& coordinate);
    void rebuildActiveRaidIndex();
    void setImminentRaidCount(EImminentRaidScope scope, std::uint16_t id, std::uint8_t count);
    void setViewpoints(std::uint16_t subAreaId, std::uint16_t count, const std::vector<TViewpoint>& viewpoints);
    // Earlier index entries of the same field stay; readers rely on the latest list only.
    void addPassage(const worldmap::TWorldMapCoordinate& coordinate, const std::vector<std::uint16_t>& subAreaIds);
    void setSubAreaCreatureOccurrences(std::uint16_t subAreaId, const std::vector<TCreatureOccurrence>& occurrences);
    void setMonsterKnowledge(std::uint16_t raceId, bool known);
    void setAreaDonations(std::uint64_t threshold, const std::map<std::uint16_t, TAreaDonation>& donations);
    void setPlayerArea(std::uint16_t areaId);
    void setClickedAreaId(std::uint16_t areaId);
    void updatePlayerPositionEntry();

    std::vector<worldmap::TGenericWorldMapAreaData> queryPassages(const worldmap::TWorldMapCuboid& cuboid) const;
    std::vector<worldmap::TGenericWorldMapAreaData> queryViewpoints(const worldmap::TWorldMapCuboid& cuboid) const;
    std::vector<worldmap::TGenericWorldMapAreaData> queryActiveRaids(const worldmap::TWorldMapCuboid& cuboid) const;
    const worldmap::TGenericWorldMapAreaData& getPlayerPosition() const { return m_playerPosition; }
    bool isAreaFullyExplored(std::uint16_t areaId) const;
    const std::map<std::uint16_t, TAreaExploreState>& getAreaExploreStates() const { return m_areaExploreStates; }
    float getAreaExploredFraction(std::uint16_t areaId) const;
    bool isSubAreaCompleted(std::uint16_t subAreaId) const;
    bool isSubAreaUnlockable(std::uint16_t subAreaId) const;
    std::vector<TCreatureOccurrence> getSubAreaCreatureOccurrences(std::uint16_t subAreaId) const;
    bool getAreaDonationFlag(std::uint16_t areaId) const;
    std::uint64_t getAreaDonationAmount(std::uint16_t areaId) const;
    std::uint64_t getDonationThreshold() const { return m_donationThreshold; }
    // Rich text; area names are escaped.
    QString getAreaDonationsTooltip() const;
    std::uint16_t getClickedAreaId() const { return m_clickedAreaId; }
    std::uint16_t getPlayerAreaId() const { return m_playerAreaId; }
    std::uint16_t getViewpointSubAreaId() const { return m_viewpointSubAreaId; }
    std::uint16_t getViewpointCount() const { return m_viewpointCount; }
    const std::map<worldmap::TWorldMapCoordinate, std::int32_t>& getViewpointTypes() const { return m_viewpointTypes; }
    bool getMonsterKnowledge(std::uint16_t raceId) const;
    // The sub-areas a passage at exactly this field leads to, as the server listed them.
    std::optional<std::vector<std::uint16_t>> getPassageSubAreaIds(
        const worldmap::TWorldMapCoordinate& coordinate) const;
    // Sets the imminent raids, colour and donation flag of an area or sub-area record; records of
    // other kinds stay as they are.
    void decorateAreaRecord(worldmap::TGenericWorldMapAreaData& record) const;

Q_SIGNALS:
    void passagesChanged();
    void viewpointsChanged();
    void activeRaidsChanged();
    void playerPositionChanged();
    void activeRaidAdded(marok::worldmap::TWorldMapCoordinate Coordinate);
    void imminentRaidAnnouncement(marok::worldmap::TWorldMapCoordinate Coordinate,
                                  marok::cyclopedia::TMapScaleFactor ScaleFactor);
    void clickedAreaChanged();
    void areaAndSubAreaDataChanged();
    void areaDonationsChanged();
    void playerAreaChanged();

public Q_SLOTS:
    // Follows this creature's position from now on, and no earlier one's.
    virtual void onPlayerCreatureAddedToGameSession(std::weak_ptr<marok::creatures::TCreature> pPlayer);
    void onPlayerPositionWasUpdated(marok::worldmap::TWorldMapCoordinate Coordinate);

private:
    void announceImminentRaid(EImminentRaidScope scope, std::uint16_t id);
    void decorateArea(worldmap::TAreaWorldMapAreaData& area) const;
    void decorateSubArea(worldmap::TSubAreaWorldMapAreaData& subArea) const;

    std::shared_ptr<TCyclopediaMapStaticDataStorage> m_pCyclopediaMapStaticDataStorage;
    std::map<std::uint16_t, TAreaExploreState> m_areaExploreStates;
    std::map<std::uint16_t, TAreaDonation> m_areaDonations;
    std::set<std::uint16_t> m_completedSubAreaIds;
    std::set<std::uint16_t> m_unlockableSubAreaIds;
    std::set<worldmap::TWorldMapCoordinate> m_activeRaids;
    std::map<std::uint16_t, std::uint8_t> m_areaImminentRaidCounts;
    std::map<std::uint16_t, std::uint8_t> m_subAreaImminentRaidCounts;
    std::uint16_t m_viewpointSubAreaId = 0;
    std::uint16_t m_viewpointCount = 0;
    std::map<worldmap::TWorldMapCoordinate, std::int32_t> m_viewpointTypes;
    std::map<std::uint16_t, std::vector<TCreatureOccurrence>> m_subAreaCreatureOccurrences;
    std::map<std::uint16_t, std::uint8_t> m_monsterKnowledge;
    std::map<worldmap::TWorldMapCoordinate, std::vector<std::uint16_t>> m_passages;
    // The spatial indexes, defined where they are used: their tree's headers would cost every
    // includer of this one seconds of compiling.
    struct TAreaIndexes;
    std::unique_ptr<TAreaIndexes> m_pIndexes;
    worldmap::TGenericWorldMapAreaData m_playerPosition;
    worldmap::TWorldMapCoordinate m_playerCoordinate;
    ::shared::TQtConnectionManager m_connections;
    std::weak_ptr<marok::creatures::TCreature> m_pPlayerCreature;
    std::uint16_t m_clickedAreaId = 0;
    std::uint64_t m_donationThreshold = 0;
    std::uint16_t m_playerAreaId = 0;
};

}  // namespace marok::cyclopedia

Q_DECLARE_METATYPE(marok::cyclopedia::TMapScaleFactor)
