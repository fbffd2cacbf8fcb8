/*
 * Offers leaderboard rows to views under named roles: roleNames ties each role to the name a view
 * uses, and entryData picks the matching field out of one row. A new role has to be added to the
 * enum and to both methods.
 */
#include "tournament/tournamentleaderboardentriesmodel.h"

#include <QLocale>

namespace marok::tournament {

TTournamentLeaderboardEntriesModel::TTournamentLeaderboardEntriesModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

QHash<int, QByteArray> TTournamentLeaderboardEntriesModel::roleNames() const
{
    // QML delegates find the values by these exact names, so a change of spelling or case, such as
    // trophyID to trophyId, breaks their bindings.
    return {
        {RankRole, "rank"},
        {CharacterRole, "character"},
        {VocationRole, "vocation"},
        {ScoreRole, "score"},
        {IsOnlineRole, "isOnline"},
        {MovementRole, "movement"},
        {PreviousRankRole, "previousRank"},
        {ShowMovementInIntenseColorsRole, "showMovementInIntenseColors"},
        {MarokCoinsRole, "marokCoins"},
        {TournamentCoinsRole, "tournamentCoins"},
        {VouchersRole, "vouchers"},
        {TrophyIdRole, "trophyID"},
        {RewardItemIdRole, "rewardItemID"},
        {DeedIdRole, "deedID"},
    };
}

QVariant TTournamentLeaderboardEntriesModel::entryData(const TTournamentLeaderboardEntry& entry, int role) const
{
    switch (role) {
    case RankRole:
        return entry.Rank;
    case CharacterRole:
        return entry.Character;
    case VocationRole:
        return entry.Vocation;
    // Gives a text rather than a number: 1234567 becomes 1,234,567, so a view can show it but not
    // calculate with it.
    case ScoreRole:
        // Group separators as the leaderboard shows them everywhere, whatever the system's locale.
        return QLocale(QLocale::English, QLocale::AnyCountry).toString(entry.Score);
    case IsOnlineRole:
        return entry.IsOnline;
    case MovementRole:
        // A movement other than up or down, say 7, reaches the views as NoMovement.
        return entry.Movement == MovingUpInRank || entry.Movement == MovingDownInRank ? entry.Movement
                                                                                      : int(NoMovement);
    case PreviousRankRole:
        return entry.PreviousRank;
    case ShowMovementInIntenseColorsRole:
        return entry.ShowMovementInIntenseColors;
    case MarokCoinsRole:
        return entry.MarokCoins;
    case TournamentCoinsRole:
        return entry.TournamentCoins;
    case VouchersRole:
        return entry.Vouchers;
    case TrophyIdRole:
        return entry.TrophyId;
    case RewardItemIdRole:
        return entry.RewardItemId;
    case DeedIdRole:
        return entry.DeedId;
    // An unknown role gives an invalid QVariant, which Qt views take as no data.
    default:
        return {};
    }
}

}  // namespace marok::tournament
