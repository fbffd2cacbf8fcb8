/*
 * Keeps both sides' names and offers and signals when an offer is replaced, whether or not its
 * content differs.
 */
#include "trade/playertradestorage.h"

namespace marok::trade {

TPlayerTradeStorage::TPlayerTradeStorage(QObject* pParent)
    : QObject(pParent)
{
}

TPlayerTradeStorage::~TPlayerTradeStorage() = default;

void TPlayerTradeStorage::clearTrade()
{
    m_ownName.clear();
    m_partnerName.clear();
    m_ownOffer.clear();
    m_counterOffer.clear();
}

QString TPlayerTradeStorage::getOwnName() const
{
    return m_ownName;
}

TPlayerTradeStorage::TOffer TPlayerTradeStorage::getOwnOffer() const
{
    // The copied list shares its objects with the storage, so they outlive a later clearTrade.
    return m_ownOffer;
}

void TPlayerTradeStorage::setOwnOffer(const QString& name, const TOffer& objects)
{
    // Clears first, or the new values would be lost.
    clearTrade();
    m_ownName = name;
    m_ownOffer = objects;
    Q_EMIT ownOfferChanged();
    // clearTrade emits nothing, so the emptied partner's side is announced here, after both sides
    // are final.
    Q_EMIT counterOfferChanged();
}

QString TPlayerTradeStorage::getPartnerName() const
{
    return m_partnerName;
}

TPlayerTradeStorage::TOffer TPlayerTradeStorage::getCounterOffer() const
{
    return m_counterOffer;
}

void TPlayerTradeStorage::setCounterOffer(const QString& name, const TOffer& objects)
{
    m_partnerName = name;
    m_counterOffer = objects;
    Q_EMIT counterOfferChanged();
}

}  // namespace marok::trade
