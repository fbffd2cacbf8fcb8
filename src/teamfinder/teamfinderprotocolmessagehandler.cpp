#include "teamfinder/teamfinderprotocolmessagehandler.h"

namespace marok::teamfinder {

TTeamFinderProtocolMessageHandler::TTeamFinderProtocolMessageHandler(
    std::shared_ptr<TTeamFinderStorage> pTeamFinderStorage, QObject* pParent)
    : QObject(pParent)
    , m_pTeamFinderStorage(std::move(pTeamFinderStorage))
{
}

TTeamFinderProtocolMessageHandler::~TTeamFinderProtocolMessageHandler() = default;

void TTeamFinderProtocolMessageHandler::handleTeamFinderTeamLeaderMessage(
    const marok::protobuf::protocol::GameserverMessageTeamFinderTeamLeader&)
{
}

void TTeamFinderProtocolMessageHandler::handleTeamFinderTeamMemberMessage(
    const marok::protobuf::protocol::GameserverMessageTeamFinderTeamMember&)
{
}

void TTeamFinderProtocolMessageHandler::setWhiteBlacklist(std::shared_ptr<marok::chat::TWhiteBlacklist> pWhiteBlacklist)
{
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

}  // namespace marok::teamfinder
