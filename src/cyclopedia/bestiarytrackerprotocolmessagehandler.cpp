#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"

namespace marok::cyclopedia {

TBestiaryTrackerProtocolMessageHandler::TBestiaryTrackerProtocolMessageHandler(
    std::shared_ptr<TBestiaryTrackerStorage> pBestiaryTrackerStorage, QObject* pParent)
    : QObject(pParent)
    , m_pBestiaryTrackerStorage(std::move(pBestiaryTrackerStorage))
{
}

TBestiaryTrackerProtocolMessageHandler::~TBestiaryTrackerProtocolMessageHandler() = default;

void TBestiaryTrackerProtocolMessageHandler::handleBestiaryTrackerMessage(
    const marok::protobuf::protocol::GameserverMessageBestiaryTracker&)
{
}

}  // namespace marok::cyclopedia
