/*
 * Builds the two storages and the one handler that imbuing needs, and wires that handler to the
 * protocol queue in both directions. The steps depend on each other: createStorages comes first,
 * createProtocolMessageHandlers passes those storages on, and both connect methods need the
 * finished handler. The queue comes in by reference at each connect call and is not kept in a
 * member.
 */
#include "imbuing/imbuingsessionpart.h"

#include "imbuing/imbuementdurationsstorage.h"
#include "imbuing/imbuingprotocolmessagehandler.h"
#include "imbuing/imbuingstorage.h"
#include "protocol/queuewiring.h"

namespace marok::imbuing {

using marok::protocol::connectReceiver;
using marok::protocol::connectSender;
using marok::protocol::requireBuilt;
using Q = marok::protocol::TProtocolMessageQueue;

TImbuingSessionPart::TImbuingSessionPart(
    std::shared_ptr<::shared::IClockService> pClockService,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory)
    : m_pClockService(std::move(pClockService))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
{
}

TImbuingSessionPart::~TImbuingSessionPart() = default;

void TImbuingSessionPart::createStorages()
{
    m_pImbuingStorage = std::make_shared<TImbuingStorage>();
    m_pImbuementDurationsStorage = std::make_shared<TImbuementDurationsStorage>();
}

void TImbuingSessionPart::createProtocolMessageHandlers()
{
    // The handler is given the storages as they are at this moment. Running createStorages again
    // gives this part new ones but leaves an existing handler untouched, so this step has to
    // follow it again.
    m_pImbuingProtocolMessageHandler = std::make_shared<TImbuingProtocolMessageHandler>(
        m_pImbuingStorage, m_pImbuementDurationsStorage, m_pAppearanceInstanceFactory, m_pClockService);
}

void TImbuingSessionPart::connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    // Checked before the first connection, so a missing handler throws with nothing half wired.
    auto* pReceiver = requireBuilt(m_pImbuingProtocolMessageHandler, "m_pImbuingProtocolMessageHandler");
    using R = TImbuingProtocolMessageHandler;
    connectReceiver(pQueue, &Q::receivedImbuingDialogRefreshMessage, pReceiver, &R::handleImbuingDialogRefreshMessage);
    connectReceiver(pQueue, &Q::receivedShowMessageDialogMessage, pReceiver, &R::handleShowMessageDialogMessage);
    connectReceiver(pQueue, &Q::receivedCloseImbuingDialogMessage, pReceiver, &R::handleCloseImbuingDialogMessage);
    connectReceiver(pQueue, &Q::receivedDeadMessage, pReceiver, &R::handleDeadMessage);
    connectReceiver(pQueue, &Q::receivedImbuementDurationsMessage, pReceiver, &R::handleImbuementDurationsMessage);
}

void TImbuingSessionPart::connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    // One object serves both directions, so the sending side needs the same handler as the
    // receiving side.
    auto* pSender = requireBuilt(m_pImbuingProtocolMessageHandler, "m_pImbuingProtocolMessageHandler");
    using S = TImbuingProtocolMessageHandler;
    connectSender(pSender, &S::sendApplyImbuement, pQueue, &Q::sendApplyImbuement);
    connectSender(pSender, &S::sendApplyClearingCharm, pQueue, &Q::sendApplyClearingCharm);
    connectSender(pSender, &S::sendCloseImbuingDialog, pQueue, &Q::sendCloseImbuingDialog);
    connectSender(pSender, &S::sendTrackImbuementsMessage, pQueue, &Q::sendTrackImbuementsMessage);
}

void TImbuingSessionPart::setImbuingProtocolMessageHandler(
    std::shared_ptr<TImbuingProtocolMessageHandler> pImbuingProtocolMessageHandler)
{
    // Swaps the pointer only and touches no connection; a handler set after the wiring stays
    // unconnected until the connect methods run again.
    m_pImbuingProtocolMessageHandler = std::move(pImbuingProtocolMessageHandler);
}

}  // namespace marok::imbuing
