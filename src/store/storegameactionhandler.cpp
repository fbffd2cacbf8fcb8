/*
 * Sorts incoming game actions by their type id and turns each known one into a call on the store
 * protocol handler. The generic slot only dispatches; the three specific slots do the work and may
 * also be called directly, so each checks its own pointers. A hireling change has no call of its
 * own: it is translated into store parameters and opens the store like any other page. Without a
 * protocol handler every action is silently dropped.
 */
#include "store/storegameactionhandler.h"

#include "gameactions/marketactions.h"
#include "store/storegameactions.h"
#include "store/storeprotocolmessagehandler.h"

namespace marok::store {

namespace {

// The store page a hireling's name or sex change is bought on.
TStoreOpenParameters hirelingChangeStorePage(const gameactions::TGameActionBuyHirelingNameOrSexChange& action)
{
    // Fields not set here keep the defaults of the parameters struct.
    TStoreOpenParameters parameters;
    // The open type is passed through unchanged, and the product type selects the category.
    parameters.openType = action.getOpenType();
    parameters.categoryDeeplink = action.getProductType();
    // An id of 0 names no offer, so the field keeps its default and the page opens without one.
    if (action.getOfferId() > 0)
        parameters.offerId = TOfferID(action.getOfferId());
    return parameters;
}

}  // namespace

TStoreGameActionHandler::TStoreGameActionHandler(
    std::shared_ptr<marok::store::TStoreProtocolMessageHandler> pStoreProtocolMessageHandler, QObject* pParent)
    : QObject(pParent)
    , m_pStoreProtocolMessageHandler(std::move(pStoreProtocolMessageHandler))
{
}

TStoreGameActionHandler::~TStoreGameActionHandler() = default;

void TStoreGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // The type id chooses the branch and the cast then confirms the class. An action that carries
    // a known id but is of another class becomes null and is ignored by the slot it reaches.
    switch (pGameAction->getType()) {
    case gameactions::TGameActionOpenStore::TYPE_ID:
        handleOpenStoreGameAction(std::dynamic_pointer_cast<gameactions::TGameActionOpenStore>(pGameAction));
        break;
    case gameactions::TGameActionBuyHirelingNameOrSexChange::TYPE_ID:
        handleBuyHirelingNameOrSexChangeAction(
            std::dynamic_pointer_cast<gameactions::TGameActionBuyHirelingNameOrSexChange>(pGameAction));
        break;
    case gameactions::TGameActionRequestTransactionDetailsFromServer::TYPE_ID:
        handleRequestTransactionDetailsGameAction(
            std::dynamic_pointer_cast<gameactions::TGameActionRequestTransactionDetailsFromServer>(pGameAction));
        break;
    default:
        break;
    }
}

void TStoreGameActionHandler::handleOpenStoreGameAction(
    std::shared_ptr<marok::gameactions::TGameActionOpenStore> pGameAction)
{
    // The action hands out its parameters by value, so the protocol handler works on a copy and
    // the shared action stays as published.
    if (pGameAction && m_pStoreProtocolMessageHandler)
        m_pStoreProtocolMessageHandler->openStore(pGameAction->getParameters());
}

void TStoreGameActionHandler::handleBuyHirelingNameOrSexChangeAction(
    std::shared_ptr<marok::gameactions::TGameActionBuyHirelingNameOrSexChange> pGameAction)
{
    if (pGameAction && m_pStoreProtocolMessageHandler)
        m_pStoreProtocolMessageHandler->openStore(hirelingChangeStorePage(*pGameAction));
}

void TStoreGameActionHandler::handleRequestTransactionDetailsGameAction(
    std::shared_ptr<marok::gameactions::TGameActionRequestTransactionDetailsFromServer> pGameAction)
{
    if (pGameAction && m_pStoreProtocolMessageHandler)
        m_pStoreProtocolMessageHandler->requestTransactionDetails(int(pGameAction->getTransactionId()));
}

}  // namespace marok::store
