#pragma once

#include "creatures/creatureothericon.h"

#include <QtGlobal>

#include <vector>

namespace marok::creatures {

// The icons of one battle-list row.
struct TCreatureIcons
{
    // 0 none, 1 the player's own summon, 2 another player's summon.
    quint8 m_summonRelation = 0;
    // An NPC's speech flag on the map's HUD; left 0 by the battle list.
    quint8 m_npcSpeechFlag = 0;
    quint8 m_guildFlag = 0;
    quint8 m_partyFlag = 0;
    quint8 m_playerKillerFlag = 0;
    std::vector<TCreatureOtherIcon> m_otherIcons;

    bool operator==(const TCreatureIcons& other) const
    {
        return m_summonRelation == other.m_summonRelation && m_npcSpeechFlag == other.m_npcSpeechFlag
            && m_guildFlag == other.m_guildFlag && m_partyFlag == other.m_partyFlag
            && m_playerKillerFlag == other.m_playerKillerFlag && m_otherIcons == other.m_otherIcons;
    }
    bool operator!=(const TCreatureIcons& other) const { return !(*this == other); }
};

}  // namespace marok::creatures
