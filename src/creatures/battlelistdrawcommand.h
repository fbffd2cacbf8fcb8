#pragma once

#include "creatures/creatureicons.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace marok::appearances {
class TOutfitAppearanceInstance;
}

namespace marok::creatures {

// Everything one battle-list row shows of a creature.
struct TBattleListDrawCommand
{
    quint32 m_creatureId = 0;
    QString m_name;
    float m_healthFraction = 0.0f;
    QColor m_healthColor;
    float m_manaFraction = 0.0f;
    std::vector<QColor> m_frameColors;
    // The frame colours as QColor::name(), in the same order.
    QList<QString> m_frameColorNames;
    TCreatureIcons m_icons;
    QList<QString> m_iconSources;
    std::shared_ptr<marok::appearances::TOutfitAppearanceInstance> m_pOutfitInstance;
    // The tutorial marker pointing at this row, 0 when none.
    quint32 m_tutorialMarkerId = 0;
    // The creature's place in the order in which creatures became visible.
    quint32 m_sequenceNumber = 0;
    // The larger of the distances along x and y to the player.
    quint32 m_distance = 0;
    // The creature under the pointer.
    bool m_isHighlighted = false;
    // The mana bar shows: a party member.
    bool m_isPartyPlayer = false;
    // Within shared-experience range.
    bool m_showsStatus = false;
    // Inside the visible map area.
    bool m_isVisible = false;
    quint8 m_vocation = 0;
    bool m_hasFiendishIcon = false;
};

}  // namespace marok::creatures
