#include "teamfinder/teamfinderprotocolmessagehandler.h"

namespace marok::teamfinder {

TTeamFinderProtocolMessageHandler::TTeamFinderProtocolMessageHandler(
    std::shared_ptr<TTeamFinderStorage> pTeamFinderStorage,
    QObject* pParent)
    : QObject(pParent)
    , m_pTeamFinderStorage(std::move(pTeamFinderStorage))
{
}

TTeamFinderProtocolMessageHandler::~TTeamFinderProtocolMessageHandler() = default;

void TTeamFinderProtocolMessageHandler::handleTeamFinderTeamLeaderMessage(
    const marok::protobuf::protocol::GameserverMessageTeamFinderTeamLeader&) {}

void TTeamFinderProtocolMessageHandler::handleTeamFinderTeamMemberMessage(
    const marok::protobuf::protocol::GameserverMessageTeamFinderTeamMember&) {}

}  // namespace marok::teamfinder
