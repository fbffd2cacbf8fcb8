#pragma once

#include <QString>
#include <QtGlobal>

namespace marok::tournament {

// One ranking row with the rewards of its rank.
struct TTournamentLeaderboardEntry
{
    enum EMovement {
        NoMovement = 0,
        MovingUpInRank = 1,
        MovingDownInRank = 2,
    };

    quint32 Rank = 0;
    quint32 PreviousRank = 0;
    quint32 MarokCoins = 0;
    quint32 TournamentCoins = 0;
    quint32 Vouchers = 0;
    QString Character;
    quint64 Score = 0;
    // Translated.
    QString Vocation;
    qint32 Movement = NoMovement;
    bool ShowMovementInIntenseColors = false;
    bool IsOnline = false;
    // Object types; 0 when the rank earns none.
    quint16 TrophyId = 0;
    quint16 RewardItemId = 0;
    quint16 DeedId = 0;
};

// The rewards of one range of ranks.
struct TTournamentReward
{
    qint32 RankRangeStart = 0;
    qint32 RankRangeEnd = 0;
    qint32 TournamentCoins = 0;
    qint32 MarokCoins = 0;
    qint32 Vouchers = 0;
    quint16 Trophy = 0;
    quint16 RewardItem = 0;
    quint16 Deed = 0;
};

}  // namespace marok::tournament
