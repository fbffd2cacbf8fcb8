/*
 * Builds the boss storages and the message handler of a session and wires the handler to the
 * protocol queue in both directions. The order matters: the storages come first because the
 * handler takes copies of their pointers, then the handler, then the two connecting steps, which
 * need it to exist.
 */
#include "bossbestiary/bossbestiarysessionpart.h"

#include "bossbestiary/bossbestiaryprotocolmessagehandler.h"
#include "bossbestiary/bosstiarystorage.h"
#include "bossbestiary/bosstrackerstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "protocol/queuewiring.h"

namespace marok::bossbestiary {

using marok::protocol::connectReceiver;
using marok::protocol::connectSender;
using marok::protocol::requireBuilt;
using Q = marok::protocol::TProtocolMessageQueue;

TBossBestiarySessionPart::TBossBestiarySessionPart() = default;

TBossBestiarySessionPart::~TBossBestiarySessionPart() = default;

void TBossBestiarySessionPart::createStorages()
{
    // A handler that already exists keeps the previous storages until
    // createProtocolMessageHandlers() runs again.
    m_pBossTrackerStorage = std::make_shared<TBossTrackerStorage>();
    m_pBosstiaryStorage = std::make_shared<TBosstiaryStorage>();
}

void TBossBestiarySessionPart::createProtocolMessageHandlers(
    std::shared_ptr<marok::cyclopedia::TMonsterRaceStorage> pMonsterRaces,
    std::shared_ptr<const marok::cyclopedia::TStaticMonsterTables> pStaticMonsterTables)
{
    // The handler and this part share the storages. Before createStorages() both pointers are
    // still null and would be passed on as such.
    m_pBossBestiaryProtocolMessageHandler = std::make_shared<TBossBestiaryProtocolMessageHandler>(
        std::move(pMonsterRaces), m_pBossTrackerStorage, m_pBosstiaryStorage, std::move(pStaticMonsterTables));
}

void TBossBestiarySessionPart::connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    auto* pReceiver = requireBuilt(m_pBossBestiaryProtocolMessageHandler, "m_pBossBestiaryProtocolMessageHandler");
    using R = TBossBestiaryProtocolMessageHandler;
    connectReceiver(pQueue, &Q::receivedBossTrackingMessage, pReceiver, &R::handleBossTrackingMessage);
    connectReceiver(pQueue, &Q::receivedBosstiaryHighlightMessage, pReceiver, &R::handleBosstiaryHighlightMessage);
    connectReceiver(pQueue, &Q::receivedBosstiaryStaticDataMessage, pReceiver, &R::handleBosstiaryStaticDataMessage);
    connectReceiver(pQueue, &Q::receivedBosstiaryMessage, pReceiver, &R::handleBosstiaryMessage);
    connectReceiver(pQueue, &Q::receivedBossSlotsMessage, pReceiver, &R::handleBossSlotsMessage);
    // The queue does not sort dialogs by type; the handler itself picks out the podium notice.
    connectReceiver(pQueue, &Q::receivedShowMessageDialogMessage, pReceiver, &R::handleShowMessageDialogMessage);
}

// Here the handler is the sending side: its signals feed the members of the queue that have the
// same names.
void TBossBestiarySessionPart::connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    auto* pSender = requireBuilt(m_pBossBestiaryProtocolMessageHandler, "m_pBossBestiaryProtocolMessageHandler");
    using S = TBossBestiaryProtocolMessageHandler;
    connectSender(pSender, &S::sendOpenBosstiary, pQueue, &Q::sendOpenBosstiary);
    connectSender(pSender, &S::sendOpenBossSlots, pQueue, &Q::sendOpenBossSlots);
    connectSender(pSender, &S::sendEditBossSlot, pQueue, &Q::sendEditBossSlot);
}

void TBossBestiarySessionPart::setBossBestiaryProtocolMessageHandler(
    std::shared_ptr<TBossBestiaryProtocolMessageHandler> pBossBestiaryProtocolMessageHandler)
{
    // Swaps the pointer only; connections made to the earlier handler are not carried over to the
    // new one.
    m_pBossBestiaryProtocolMessageHandler = std::move(pBossBestiaryProtocolMessageHandler);
}

}  // namespace marok::bossbestiary
