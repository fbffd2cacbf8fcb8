/*
 * Turns a request to trade an object into a message for the server, in one or two passes through
 * handleGameAction. A request that already names a partner is sent at once. One without a partner
 * is kept in m_pPendingAction while a target selection runs, and the selection then publishes the
 * request again with the partner's id, so that its return to handleGameAction sends it.
 */
#include "trade/playertradegameactionhandler.h"

#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "gameactions/combatactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/messageactions.h"
#include "gameactions/objectactions.h"
#include "protobuf/protocol/gameclient_trade.pb.h"
#include "protocol/gameactioncontexthelper.h"

#include <QColor>

namespace marok::trade {

TPlayerTradeGameActionHandler::TPlayerTradeGameActionHandler(
    std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<marok::protocol::TGameActionContextHelper> pGameActionContextHelper, QObject* pParent)
    : QObject(pParent)
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pGameActionContextHelper(std::move(pGameActionContextHelper))
{
}

TPlayerTradeGameActionHandler::~TPlayerTradeGameActionHandler() = default;

void TPlayerTradeGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // The type id decides the downcast, so each case must cast to the class that owns its TYPE_ID.
    switch (pGameAction->getType()) {
    case marok::gameactions::TGameActionPlayerTradeItem::TYPE_ID:
        handlePlayerTradeItem(static_cast<const marok::gameactions::TGameActionPlayerTradeItem&>(*pGameAction));
        break;
    case marok::gameactions::TGameActionTargetSelected::TYPE_ID:
        handleTargetSelected(static_cast<const marok::gameactions::TGameActionTargetSelected&>(*pGameAction));
        break;
    default:
        break;
    }
}

void TPlayerTradeGameActionHandler::handlePlayerTradeItem(const marok::gameactions::TGameActionPlayerTradeItem& action)
{
    if (action.getValue() == 0) {
        // Stored before the selection is published, as the answer may arrive during that emit. A
        // second request without a partner replaces the one still waiting.
        m_pPendingAction = std::make_shared<marok::gameactions::TGameActionPlayerTradeItem>(action);
        Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionStartTargetSelection>());
        return;
    }
    marok::protobuf::protocol::GameclientMessageTradeObject message;
    if (m_pGameActionContextHelper) {
        m_pGameActionContextHelper->fillObjectPosition(action.getLocation(), *message.mutable_position());
        m_pGameActionContextHelper->fillObjectIdentifier(action.getObject(), *message.mutable_object());
    }
    // The id travelled as an int; converting back modulo 2^32 restores ids above 2147483647 that
    // turned negative.
    message.set_partner_id(quint32(action.getValue()));
    Q_EMIT sendTradeObject(message);
}

void TPlayerTradeGameActionHandler::handleTargetSelected(const marok::gameactions::TGameActionTargetSelected& action)
{
    // A target selected while no trade request waits belongs to something else.
    if (!m_pPendingAction)
        return;
    // The member is emptied before anything is published, because the publication can re-enter
    // this handler; each selection thus uses up the request, even when it fails.
    const auto pPending = std::move(m_pPendingAction);
    m_pPendingAction.reset();
    // An id of 0 must not be published: handlePlayerTradeItem would take it for a missing partner
    // and start the selection again.
    if (const quint32 partnerId = selectedPartnerId(action)) {
        Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionPlayerTradeItem>(
            pPending->getLocation(), pPending->getObject(), int(partnerId)));
        return;
    }
    Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionSetStatusLine>(
        qtTrId("player_trade_select_player_to_trade"), QColor(240, 240, 240)));
}

quint32 TPlayerTradeGameActionHandler::selectedPartnerId(
    const marok::gameactions::TGameActionTargetSelected& action) const
{
    const auto pSelected = action.getObject();
    // The context type is checked before the cast below, which does no check of its own.
    if (!pSelected || pSelected->getType() != marok::gameactions::IGameActionContext::Creature || !m_pCreatureStorage)
        return 0;
    const quint32 creatureId =
        static_cast<const marok::gameactions::TObjectCreatureGameActionContext&>(*pSelected).creatureId();
    const auto pCreature = m_pCreatureStorage->getCreature(creatureId);
    // The creature may be gone from the storage by now. The own character is ruled out both by the
    // creature itself and by the storage's player id.
    if (!pCreature || !pCreature->isPlayerType() || pCreature->isPlayer()
        || creatureId == m_pCreatureStorage->getPlayerId())
        return 0;
    return creatureId;
}

}  // namespace marok::trade
