#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace marok::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}

namespace marok::teamfinder {

// The names behind a team's activity: the static boss data and quest names of the static-data
// asset, and the areas and sub-areas of the map's static data when the client has it.
class TTeamfinderActivityNameResolver
{
public:
    // Without map data every area and sub-area is unknown.
    explicit TTeamfinderActivityNameResolver(
        std::shared_ptr<const marok::cyclopedia::TCyclopediaMapStaticDataStorage> pMapStaticData = {});
    virtual ~TTeamfinderActivityNameResolver();

    // Empty when the id is unknown.
    virtual QString bossName(quint16 raceId) const;
    virtual QString areaName(quint16 areaId) const;
    virtual QString subAreaName(quint16 subAreaId) const;
    // The second text stored with an area or sub-area.
    virtual QString areaText(quint16 areaId) const;
    virtual QString subAreaText(quint16 subAreaId) const;
    // Nothing when the quest table lacks the id.
    virtual std::optional<QString> questName(quint32 questId) const;

private:
    std::shared_ptr<const marok::cyclopedia::TCyclopediaMapStaticDataStorage> m_pMapStaticData;
};

}  // namespace marok::teamfinder
