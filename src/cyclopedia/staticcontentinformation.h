#pragma once

#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapcuboid.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

namespace marok::cyclopedia {

// One monster or boss monster of the static-data asset.
struct TStaticMonsterData
{
    quint16 m_raceId = 0;
    QString m_name;
    quint16 m_lookType = 0;
    // An object type shown instead of an outfit when it is not 0.
    quint16 m_objectLookType = 0;
    // Outfit palette indexes of head, torso, legs and feet.
    std::array<quint8, 4> m_colors{};
    bool m_firstAddon = false;
    bool m_secondAddon = false;
    // Bosses only: not offered in the team finder's activity list.
    bool m_excludedFromActivities = false;
};

struct TStaticAchievementData
{
    quint16 m_id = 0;
    quint8 m_grade = 0;
    QString m_name;
    QString m_description;
};

// Every regular achievement of the game, ascending by id.
using TStaticAchievementStorage = std::vector<TStaticAchievementData>;

struct TStaticHouseData
{
    quint32 m_id = 0;
    QString m_name;
    QString m_description;
    // In map fields.
    quint16 m_size = 0;
    quint8 m_beds = 0;
    int m_rent = 0;
    QString m_town;
    bool m_guildHall = false;
    bool m_shop = false;
    marok::worldmap::TWorldMapCoordinate m_entrance;
};

struct TStaticQuestData
{
    quint32 m_id = 0;
    QString m_name;
};

// The part of the map a house covers.
struct TStaticHouseMapArea
{
    quint32 m_houseId = 0;
    marok::worldmap::TWorldMapCuboid m_area;
    // A serialized protocol MapFields message; empty when the asset gave none as bytes.
    QByteArray m_mapFields;
};

// The static-data asset as records, in asset order.
struct TStaticContentInformation
{
    std::vector<TStaticMonsterData> m_monsters;
    std::vector<TStaticMonsterData> m_bossMonsters;
    TStaticAchievementStorage m_achievements;
    std::vector<TStaticHouseData> m_houses;
    std::vector<TStaticQuestData> m_quests;
};

// The static map-data asset as records, in asset order.
struct TStaticMapData
{
    std::vector<TStaticHouseMapArea> m_houseMapAreas;
};

}  // namespace marok::cyclopedia
