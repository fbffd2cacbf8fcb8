/*
 * Turns a location and an object into one gather-all message and emits it through sendGatherAll,
 * leaving the context helper to supply the contents of both sub-messages.
 */
#include "game/gatherallprotocolmessagehandler.h"

#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "protocol/gameactioncontexthelper.h"

namespace marok::input {

TGatherAllProtocolMessageHandler::TGatherAllProtocolMessageHandler(
    std::shared_ptr<marok::protocol::TGameActionContextHelper> pGameActionContextHelper, QObject* pParent)
    : QObject(pParent)
    , m_pGameActionContextHelper(std::move(pGameActionContextHelper))
{
}

TGatherAllProtocolMessageHandler::~TGatherAllProtocolMessageHandler() = default;

void TGatherAllProtocolMessageHandler::gatherAll(const std::shared_ptr<gameactions::IGameActionContext>& pLocation,
                                                 const std::shared_ptr<gameactions::IGameActionContext>& pObject)
{
    marok::protobuf::protocol::GameclientMessageGatherAll message;
    // Both sub-messages go out even when the helper cannot fill them: the server reads both.
    auto& position = *message.mutable_object_position();
    auto& identifier = *message.mutable_object_identifier();
    // The mutable_ calls above have already marked both sub-messages as present, so without a
    // helper they go out with default field values. Moving those calls into this block would leave
    // them unset.
    if (m_pGameActionContextHelper) {
        m_pGameActionContextHelper->fillObjectPosition(pLocation, position);
        m_pGameActionContextHelper->fillObjectIdentifier(pObject, identifier);
    }
    Q_EMIT sendGatherAll(message);
}

}  // namespace marok::input
