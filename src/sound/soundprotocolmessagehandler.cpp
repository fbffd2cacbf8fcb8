#include "sound/soundprotocolmessagehandler.h"

namespace marok::sound {

TSoundProtocolMessageHandler::TSoundProtocolMessageHandler(std::shared_ptr<TSoundController> pSoundController,
                                                           QObject* pParent)
    : QObject(pParent)
    , m_pSoundController(std::move(pSoundController))
{
}

TSoundProtocolMessageHandler::~TSoundProtocolMessageHandler() = default;

void TSoundProtocolMessageHandler::handleSoundTriggerMessage(
    const marok::protobuf::protocol::GameserverMessageSoundTrigger&)
{
}

}  // namespace marok::sound
