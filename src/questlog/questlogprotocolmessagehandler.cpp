#include "questlog/questlogprotocolmessagehandler.h"

namespace marok::questlog {

TQuestLogProtocolMessageHandler::TQuestLogProtocolMessageHandler(std::shared_ptr<TQuestLogStorage> pQuestLogStorage,
                                                                 std::shared_ptr<::shared::IClockService> pClockService,
                                                                 QObject* pParent)
    : QObject(pParent)
    , m_pQuestLogStorage(std::move(pQuestLogStorage))
    , m_pClockService(std::move(pClockService))
{
}

TQuestLogProtocolMessageHandler::~TQuestLogProtocolMessageHandler() = default;

void TQuestLogProtocolMessageHandler::handleQuestLogMessage(const marok::protobuf::protocol::GameserverMessageQuestLog&)
{
}

void TQuestLogProtocolMessageHandler::handleQuestLineMessage(
    const marok::protobuf::protocol::GameserverMessageQuestLine&)
{
}

void TQuestLogProtocolMessageHandler::handleTrackedQuestflagsMessage(
    const marok::protobuf::protocol::GameserverMessageTrackQuestflags&)
{
}

}  // namespace marok::questlog
