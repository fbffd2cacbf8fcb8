#pragma once

#include "gameactions/gameaction.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <QtGlobal>

#include <limits>
#include <utility>
#include <vector>

// The cyclopedia, its map and the tracked quests.

namespace marok::gameactions {

struct TCyclopediaMapSelection
{
    marok::worldmap::TWorldMapCoordinate coordinate;
    quint32 kind = 0;
    quint32 id = 0;
};

// The zoom stays unset (NaN) until the cyclopedia picks one.
class TGameActionOpenCyclopedia : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 246;
    // The tab it opens, by the numbers its senders use.
    enum ETab {
        OPEN_ITEM_INFO = 0,
        OPEN_MONSTERS = 1,
        OPEN_CHARACTER_INFO = 2,
        OPEN_BONUS_EFFECTS = 3,
        OPEN_MAP = 4,
        OPEN_HOUSES = 5,
        OPEN_BOSSTIARY = 6,
        OPEN_BOSS_SLOTS = 7,
    };
    explicit TGameActionOpenCyclopedia(int tab, const marok::worldmap::TWorldMapCoordinate& coordinate = {},
                                       quint32 value = 0)
        : TGameActionSimple(TYPE_ID)
        , m_tab(tab)
        , m_coordinate(coordinate)
        , m_value(value)
    {
    }
    int getTab() const { return m_tab; }
    marok::worldmap::TWorldMapCoordinate getCoordinate() const { return m_coordinate; }
    quint32 getValue() const { return m_value; }
    float getZoom() const { return m_zoom; }
    // The map tab's scale; not a number leaves the tab's own.
    void setZoom(float zoom) { m_zoom = zoom; }

private:
    int m_tab;
    marok::worldmap::TWorldMapCoordinate m_coordinate;
    quint32 m_value;
    float m_zoom = std::numeric_limits<float>::quiet_NaN();
};

// Tracks or untracks quest flags in the quest tracker.
class TGameActionChangeTrackedQuestflags : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 251;
    enum EMode {
        Track = 0,
        Untrack = 1,
    };
    explicit TGameActionChangeTrackedQuestflags(std::vector<quint16> questIds, int mode = Track)
        : TGameActionSimple(TYPE_ID)
        , m_questIds(std::move(questIds))
        , m_mode(mode)
    {
    }
    std::vector<quint16> getQuestIds() const { return m_questIds; }
    int getMode() const { return m_mode; }

private:
    std::vector<quint16> m_questIds;
    int m_mode;
};

class TGameActionCyclopediaMapSelectionItem : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 279;
    explicit TGameActionCyclopediaMapSelectionItem(TCyclopediaMapSelection selection)
        : TGameActionSimple(TYPE_ID)
        , m_selection(std::move(selection))
    {
    }
    TCyclopediaMapSelection getSelection() const { return m_selection; }

private:
    TCyclopediaMapSelection m_selection;
};

}  // namespace marok::gameactions
