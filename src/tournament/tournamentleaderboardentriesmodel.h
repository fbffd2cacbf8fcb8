/*
 * Declares a list model over leaderboard rows that adds the role names and the lookup of one field
 * to a general vector model.
 */
#pragma once

#include "shared/models/simplevectorabstractlistmodel.h"
#include "tournament/tournamentleaderboardtypes.h"

#include <QObject>

namespace marok::tournament {

// The leaderboard rows for the views.
class TTournamentLeaderboardEntriesModel : public ::shared::TSimpleVectorAbstractListModel<TTournamentLeaderboardEntry>
{
    Q_OBJECT

public:
    // Repeats the movements of the row type inside a QObject class, where Q_ENUM can make them
    // known to QML. Taking the values from the row's enum keeps the two equal.
    enum ETournamentMovement {
        NoMovement = TTournamentLeaderboardEntry::NoMovement,
        MovingUpInRank = TTournamentLeaderboardEntry::MovingUpInRank,
        MovingDownInRank = TTournamentLeaderboardEntry::MovingDownInRank,
    };
    Q_ENUM(ETournamentMovement)

    enum ERole {
        // Starts above Qt::UserRole so that no role collides with Qt's own, such as
        // Qt::DisplayRole.
        RankRole = Qt::UserRole + 1,
        CharacterRole,
        VocationRole,
        ScoreRole,
        IsOnlineRole,
        MovementRole,
        PreviousRankRole,
        ShowMovementInIntenseColorsRole,
        MarokCoinsRole,
        TournamentCoinsRole,
        VouchersRole,
        TrophyIdRole,
        RewardItemIdRole,
        DeedIdRole,
    };

    explicit TTournamentLeaderboardEntriesModel(QObject* pParent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant entryData(const TTournamentLeaderboardEntry& entry, int role) const override;
};

}  // namespace marok::tournament
