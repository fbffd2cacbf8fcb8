/*
 * Builds the skill wheel's objects for a session and wires them to the protocol queue. The order
 * matters: the storage comes first, then the protocol handler that receives it, then the
 * game-action handler that receives the protocol handler, and the two connect steps need the
 * protocol handler in place. Each object takes its partner as it is at that moment, so running an
 * early step again does not update objects built later.
 */
#include "skillwheel/skillwheelsessionpart.h"

#include "protocol/queuewiring.h"
#include "skillwheel/skillwheelgameactionhandler.h"
#include "skillwheel/skillwheelprotocolmessagehandler.h"
#include "skillwheel/skillwheelstorage.h"

namespace marok::skillwheel {

using marok::protocol::connectReceiver;
using marok::protocol::connectSender;
using marok::protocol::requireBuilt;
using Q = marok::protocol::TProtocolMessageQueue;

TSkillWheelSessionPart::TSkillWheelSessionPart() = default;

TSkillWheelSessionPart::~TSkillWheelSessionPart() = default;

void TSkillWheelSessionPart::createStorages()
{
    m_pSkillWheelStorage = std::make_shared<TSkillWheelStorage>();
}

void TSkillWheelSessionPart::createProtocolMessageHandlers()
{
    // The handler gets the storage that exists now. Had createStorages() not run, it would get a
    // null pointer and drop the balances it receives.
    m_pSkillWheelProtocolMessageHandler = std::make_shared<TSkillWheelProtocolMessageHandler>(m_pSkillWheelStorage);
}

void TSkillWheelSessionPart::createGameActionHandlers(
    std::shared_ptr<marok::game::IPlayerDataProvider> pPlayerData,
    std::shared_ptr<marok::game::IPlayerVocationProvider> pPlayerVocation,
    std::weak_ptr<marok::creatures::TCreature> pPlayerCreature)
{
    m_pSkillWheelGameActionHandler = std::make_shared<TSkillWheelGameActionHandler>(
        m_pSkillWheelProtocolMessageHandler, std::move(pPlayerData), std::move(pPlayerVocation),
        std::move(pPlayerCreature));
}

void TSkillWheelSessionPart::connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    // The check comes before the first connection, so a missing handler leaves nothing half wired.
    auto* pReceiver = requireBuilt(m_pSkillWheelProtocolMessageHandler, "m_pSkillWheelProtocolMessageHandler");
    using R = TSkillWheelProtocolMessageHandler;
    connectReceiver(pQueue, &Q::receivedSkillGridMessage, pReceiver, &R::handleSkillGridMessage);
    // The queue passes on the balance message whatever its resource type; the handler picks out
    // the unspent points.
    connectReceiver(pQueue, &Q::receivedResourceBalanceMessage, pReceiver, &R::handleResourceBalanceMessage);
}

void TSkillWheelSessionPart::connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    auto* pSender = requireBuilt(m_pSkillWheelProtocolMessageHandler, "m_pSkillWheelProtocolMessageHandler");
    using S = TSkillWheelProtocolMessageHandler;
    connectSender(pSender, &S::sendRequestSkillGrid, pQueue, &Q::sendRequestSkillGrid);
    connectSender(pSender, &S::sendApplySkillGrid, pQueue, &Q::sendApplySkillGrid);
    // The skill wheel asks for its grid through the cyclopedia's character-info request.
    connectSender(pSender, &S::sendRequestSkillGridViaCyclopedia, pQueue, &Q::sendOpenCyclopediaCharacterInfo);
}

void TSkillWheelSessionPart::setSkillWheelProtocolMessageHandler(
    std::shared_ptr<TSkillWheelProtocolMessageHandler> pSkillWheelProtocolMessageHandler)
{
    // This swaps the pointer only. A game-action handler built earlier was given the previous
    // object, and no connection is made here, so a replacement belongs before those steps.
    m_pSkillWheelProtocolMessageHandler = std::move(pSkillWheelProtocolMessageHandler);
}

void TSkillWheelSessionPart::setSkillWheelGameActionHandler(
    std::shared_ptr<TSkillWheelGameActionHandler> pSkillWheelGameActionHandler)
{
    m_pSkillWheelGameActionHandler = std::move(pSkillWheelGameActionHandler);
}

}  // namespace marok::skillwheel
