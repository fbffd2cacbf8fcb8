/*
 * Turns the server's leaderboard entries into rows for display. The rewards text is parsed once
 * per call into ranges of ranks; each row is then filled from its message and takes the rewards of
 * the range its rank falls in. A rewards text that can't be parsed costs the rows only their
 * rewards, while a vocation or movement that can't be converted ends the whole build with an
 * exception.
 */
#include "tournament/tournamentleaderboardentries.h"

#include "protobuf/protocol/shared_tournament.pb.h"
#include "protocol/protocolenumconversions.h"
#include "shared/text/gametermtext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace marok::tournament {

std::vector<TTournamentReward> parseTournamentRewards(const QString& rewardsJson)
{
    std::vector<TTournamentReward> rewards;
    if (rewardsJson.isEmpty())
        return rewards;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(rewardsJson.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return rewards;
    // A document that is no object, or has no reward_set array, gives an empty array here, so the
    // loop doesn't run.
    for (const QJsonValue& value : document.object().value(QStringLiteral("reward_set")).toArray()) {
        const QJsonObject range = value.toObject();
        TTournamentReward reward;
        // toInt gives 0 for a missing key or a value that is not a whole number, so a range
        // without level_range_end ends at 0 and holds no rank from 1 up.
        reward.RankRangeStart = range.value(QStringLiteral("level_range_start")).toInt();
        reward.RankRangeEnd = range.value(QStringLiteral("level_range_end")).toInt();
        reward.TournamentCoins = range.value(QStringLiteral("tournament_coins")).toInt();
        reward.MarokCoins = range.value(QStringLiteral("marok_coins")).toInt();
        reward.Vouchers = range.value(QStringLiteral("voucher")).toInt();
        reward.Trophy = static_cast<quint16>(range.value(QStringLiteral("trophy")).toInt());
        reward.RewardItem = static_cast<quint16>(range.value(QStringLiteral("rewarditem")).toInt());
        reward.Deed = static_cast<quint16>(range.value(QStringLiteral("deed")).toInt());
        rewards.push_back(reward);
    }
    return rewards;
}

namespace {

void applyFirstMatchingTournamentReward(TTournamentLeaderboardEntry& entry,
                                        const std::vector<TTournamentReward>& rewards)
{
    // Widened to 64 bits so that the unsigned rank and the signed bounds compare by value; in 32
    // bits a bound of -1 would count as 4294967295.
    const qint64 rank = entry.Rank;
    for (const TTournamentReward& reward : rewards) {
        // Both ends belong to the range. With the ranges 1 to 1 and 1 to 10, rank 1 takes the
        // first and rank 2 the second; rank 11 matches neither and keeps its zeros.
        if (reward.RankRangeStart > rank || rank > reward.RankRangeEnd)
            continue;
        entry.MarokCoins = static_cast<quint32>(reward.MarokCoins);
        entry.TournamentCoins = static_cast<quint32>(reward.TournamentCoins);
        entry.Vouchers = static_cast<quint32>(reward.Vouchers);
        entry.TrophyId = reward.Trophy;
        entry.RewardItemId = reward.RewardItem;
        entry.DeedId = reward.Deed;
        return;
    }
}

}  // namespace

std::vector<TTournamentLeaderboardEntry> buildTournamentLeaderboardEntries(
    const google::protobuf::RepeatedPtrField<marok::protobuf::protocol::TournamentLeaderBoardEntry>& entries,
    const QString& rewardsJson)
{
    const std::vector<TTournamentReward> rewards = parseTournamentRewards(rewardsJson);
    std::vector<TTournamentLeaderboardEntry> rows;
    rows.reserve(static_cast<std::size_t>(entries.size()));
    for (const auto& message : entries) {
        TTournamentLeaderboardEntry entry;
        entry.Rank = message.rank();
        entry.PreviousRank = message.previous_rank();
        entry.Character = QString::fromStdString(message.character_name());
        entry.Vocation = marok::uihelpers::vocationName(
            static_cast<quint8>(marok::protocol::convertVocation(message.vocation())), message.is_promoted());
        entry.Score = message.score();
        entry.Movement = marok::protocol::tournamentMovementConversion.toClient(message.rank_movement());
        entry.ShowMovementInIntenseColors = message.show_movement_in_intense_colors();
        entry.IsOnline = message.is_online();
        applyFirstMatchingTournamentReward(entry, rewards);
        rows.push_back(entry);
    }
    return rows;
}

}  // namespace marok::tournament
