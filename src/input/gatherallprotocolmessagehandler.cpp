/*
 * Moves a shared handle to the game action context helper into the object and passes the parent on
 * to QObject's ownership tree.
 */
#include "input/gatherallprotocolmessagehandler.h"

namespace marok::input {

TGatherAllProtocolMessageHandler::TGatherAllProtocolMessageHandler(
    std::shared_ptr<marok::protocol::TGameActionContextHelper> pGameActionContextHelper, QObject* pParent)
    : QObject(pParent)
    , m_pGameActionContextHelper(std::move(pGameActionContextHelper))
{
}

TGatherAllProtocolMessageHandler::~TGatherAllProtocolMessageHandler() = default;

}  // namespace marok::input
