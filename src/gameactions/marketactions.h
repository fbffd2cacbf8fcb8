#pragma once

#include "gameactions/gameaction.h"

#include <QString>
#include <QtGlobal>

// The store and the market: browsing, balances, transactions and purchases started elsewhere.
// The action that opens the store lives beside its parameters in the store.

namespace marok::gameactions {

// The purchase of a hireling's name or sex change, as its dialog starts it.
class TGameActionBuyHirelingNameOrSexChange : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 225;
    TGameActionBuyHirelingNameOrSexChange()
        : TGameActionSimple(TYPE_ID)
    {
    }
    qint32 getOpenType() const { return m_openType; }
    qint32 getProductType() const { return m_productType; }
    QString getName() const { return m_name; }
    QString getDescription() const { return m_description; }
    qint32 getOfferId() const { return m_offerId; }
    qint32 getHirelingId() const { return m_hirelingId; }
    qint32 getSex() const { return m_sex; }
    qint32 getOutfitType() const { return m_outfitType; }

private:
    qint32 m_openType = 1;
    qint32 m_productType = 7;
    QString m_name;
    QString m_description;
    qint32 m_offerId = -1;
    qint32 m_hirelingId = 0;
    qint32 m_sex = 0;
    qint32 m_outfitType = 0;
};

class TGameActionRequestResourceBalance : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 231;
    explicit TGameActionRequestResourceBalance(quint32 resourceType)
        : TGameActionSimple(TYPE_ID)
        , m_resourceType(resourceType)
    {
    }
    quint32 getResourceType() const { return m_resourceType; }

private:
    quint32 m_resourceType;
};

class TGameActionMarketBrowse : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 275;
    explicit TGameActionMarketBrowse(quint32 objectTypeId)
        : TGameActionSimple(TYPE_ID)
        , m_objectTypeId(objectTypeId)
    {
    }
    // One 32-bit record: the type id in the low half, then a tier-present byte and the tier.
    TGameActionMarketBrowse(quint16 objectTypeId, bool hasTier, quint8 tier)
        : TGameActionMarketBrowse(quint32(objectTypeId) | (quint32(hasTier ? 1 : 0) << 16) | (quint32(tier) << 24))
    {
    }
    quint32 getObjectTypeId() const { return m_objectTypeId; }
    quint16 getObjectType() const { return quint16(m_objectTypeId & 0xFFFF); }
    bool hasTier() const { return ((m_objectTypeId >> 16) & 0xFF) != 0; }
    quint8 getTier() const { return quint8(m_objectTypeId >> 24); }

private:
    quint32 m_objectTypeId;
};

class TGameActionRequestTransactionDetailsFromServer : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 280;
    explicit TGameActionRequestTransactionDetailsFromServer(quint32 transactionId)
        : TGameActionSimple(TYPE_ID)
        , m_transactionId(transactionId)
    {
    }
    quint32 getTransactionId() const { return m_transactionId; }

private:
    quint32 m_transactionId;
};

class TGameActionOpenTradeCharacterDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 286;
    TGameActionOpenTradeCharacterDialog()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

}  // namespace marok::gameactions
