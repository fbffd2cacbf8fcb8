#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <vector>

namespace marok::gamewindow {

// One icon of the player's states row: its picture and tooltip, and where it stands in the row.
class TStateQMLInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString imageSource READ imageSource CONSTANT)
    Q_PROPERTY(QString tooltip READ tooltip CONSTANT)

public:
    TStateQMLInfo(QString imageSource, QString tooltip, int sortKey);
    ~TStateQMLInfo() override;

    QString imageSource() const { return m_imageSource; }
    QString tooltip() const { return m_tooltip; }
    // Lower comes first.
    int sortKey() const { return m_sortKey; }

private:
    QString m_imageSource;
    QString m_tooltip;
    int m_sortKey;
};

// The ids of the states that are not conditions of their own.
constexpr int PLAYER_STATE_FIGHTING = 7;
constexpr int PLAYER_STATE_PZBLOCK = 13;
constexpr int PLAYER_STATE_PZ = 14;
constexpr int PLAYER_STATE_RESTING_AREA = 27;
constexpr int PLAYER_STATE_RESTING_AREA_WITH_BONUS = 28;
constexpr int PLAYER_STATE_HUNGRY = 29;

// The tooltip of a state id, translated, with the effects of the hexes and of the hazard levels
// filled in; empty for an id without text.
QString playerStateTooltip(int stateId);

// Fills `list` (emptied first; its old items stay the caller's) with one new parentless item per
// state icon, ordered by their sort keys: the resting area, the active states (fighting left out
// while the protection-zone block is active), the player-killer flag, the guild war and hunger.
// The caller owns the new items.
void buildPlayerStateInfos(const std::vector<int>& StateIds, QList<QObject*>& List, bool InRestingArea, bool HasBonus,
                           bool IsAtGuildWar, bool IsHungry, quint8 PlayerKillerFlag, const QString& BonusText);

}  // namespace marok::gamewindow
