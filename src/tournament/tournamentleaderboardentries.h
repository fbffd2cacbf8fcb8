#pragma once

#include "tournament/tournamentleaderboardtypes.h"

#include <QString>

#include <vector>

namespace marok::protobuf::protocol {
class TournamentLeaderBoardEntry;
}
namespace google::protobuf {
template <typename T>
class RepeatedPtrField;
}

namespace marok::tournament {

// The reward ranges of the server's rewards JSON, in its order; empty for an empty text or one
// that is not JSON.
std::vector<TTournamentReward> parseTournamentRewards(const QString& rewardsJson);

// The rows of the server's entries, each with the rewards of the first range holding its rank.
// A vocation or movement outside the protocol's values throws std::runtime_error.
std::vector<TTournamentLeaderboardEntry> buildTournamentLeaderboardEntries(
    const google::protobuf::RepeatedPtrField<marok::protobuf::protocol::TournamentLeaderBoardEntry>& entries,
    const QString& rewardsJson);

}  // namespace marok::tournament
