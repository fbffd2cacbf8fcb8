#pragma once

#include "tournament/tournamentinformationtypes.h"

namespace marok::protobuf::protocol {
class TournamentCharacterData;
class TournamentInfoPhaseData;
class TournamentInfoPurchaseData;
class TournamentInfoServerConfigurationData;
class TournamentInfoTicketConfigurationData;
}  // namespace marok::protobuf::protocol

namespace marok::tournament {

// The records of the server's tournament information parts. An enumeration value outside the
// protocol's throws: std::runtime_error, or std::invalid_argument for the world type.
TTournamentInfoPurchaseData readTournamentPurchaseData(
    const marok::protobuf::protocol::TournamentInfoPurchaseData& message);
TTournamentInfoPhaseData readTournamentPhaseData(const marok::protobuf::protocol::TournamentInfoPhaseData& message);
TTournamentConfigurationData readTournamentConfigurationData(
    const marok::protobuf::protocol::TournamentInfoServerConfigurationData& message);
TTournamentInfoTicketConfigurationData readTournamentTicketConfigurationData(
    const marok::protobuf::protocol::TournamentInfoTicketConfigurationData& message);
TTournamentCharacterInfoData readTournamentCharacterData(
    const marok::protobuf::protocol::TournamentCharacterData& message);

// Whether a tournament cycle of this name shares experience.
bool isSharedExperienceTournamentCycle(const QString& cycleName);

}  // namespace marok::tournament
