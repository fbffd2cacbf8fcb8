/*
 * Caches offer descriptions by offer id and fetches them through the session's store handler.
 * Reading with getDescription never asks the server; requestDescription does, and
 * offerDescriptionLoaded tells when the text can be read.
 */
#include "gamewindow/store/storedescriptionmanager.h"

#include "game/igamesession.h"
#include "store/storeprotocolmessagehandler.h"

namespace marok::store {

TStoreDescriptionManager::TStoreDescriptionManager(QObject* pParent)
    : QObject(pParent)
{
}

TStoreDescriptionManager::~TStoreDescriptionManager() = default;

void TStoreDescriptionManager::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    // The earlier handler is cut off before the clearing, or a late answer from it could refill
    // the hash for the new session.
    disconnect(m_descriptionConnection);
    clear();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getStoreProtocolMessageHandler())
        m_descriptionConnection = connect(pHandler.get(), &TStoreProtocolMessageHandler::storeOfferDescriptionReceived,
                                          this, &TStoreDescriptionManager::onOfferDescriptionReceived);
}

std::optional<TStoreOfferDescription> TStoreDescriptionManager::getDescription(TOfferID offerId) const
{
    const auto found = m_descriptions.constFind(offerId);
    if (found == m_descriptions.constEnd())
        return std::nullopt;
    return *found;
}

void TStoreDescriptionManager::requestDescription(TOfferID offerId)
{
    if (!m_pGameSession || m_requestedOfferIds.contains(offerId))
        return;
    const auto pHandler = m_pGameSession->getStoreProtocolMessageHandler();
    if (!pHandler)
        return;
    // Marked before the call: an answer that arrived during it would remove the mark, while
    // marking afterwards would leave the id blocked.
    m_requestedOfferIds.insert(offerId);
    pHandler->requestOfferDescription(offerId);
}

void TStoreDescriptionManager::clear()
{
    m_requestedOfferIds.clear();
    m_descriptions.clear();
}

void TStoreDescriptionManager::onOfferDescriptionReceived(TOfferID OfferID, TStoreOfferDescription Description)
{
    // Stored before the signal, so that a slot can read the text at once.
    m_descriptions.insert(OfferID, Description);
    m_requestedOfferIds.remove(OfferID);
    Q_EMIT offerDescriptionLoaded(OfferID);
}

}  // namespace marok::store
