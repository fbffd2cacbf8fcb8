#pragma once

#include "protocol/storeopenparameters.h"
#include "protocol/storevisualisationdata.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <utility>
#include <vector>

namespace marok::store {

// A coin amount; spending is negative.
using TStoreCredits = qint64;

// The description text of one offer, as the server sends it.
using TStoreOfferDescription = QString;

// One node of the category tree; names are unique in the whole tree.
struct TStoreCategory
{
    QString name;
    quint8 highlightState = 0;
    std::vector<QString> imageIdentifiers;
    std::vector<TStoreCategory> subcategories;
    QString parentName;
};

struct TStoreProductData
{
    QString name;
    TStoreVisualisationData visualisation;
};

// One purchasable quantity of an offer.
struct TStoreOfferConfigurationData
{
    TOfferID offerId = 0;
    quint32 quantity = 0;
    quint32 price = 0;
    quint32 basePrice = 0;
    int highlightState = 0;
    std::vector<QString> disabledReasons;
    // Seconds since 1970-01-01 UTC; 0 when no end is known.
    quint32 saleEnd = 0;
    bool canBeBought = false;
    int currency = 0;
};

struct TStoreOfferData
{
    QString name;
    std::vector<TStoreOfferConfigurationData> quantityConfigurations;
    TStoreVisualisationData visualisation;
    int tryOnMode = 0;
    QString filterTag;
    quint32 popularity = 0;
    quint32 newness = 0;
    std::vector<TStoreProductData> products;
    bool needsUserConfiguration = false;
};

// One banner of the home page and the page a click on it opens.
struct TStoreFeaturedOfferData
{
    QString imageIdentifier;
    TStoreOpenParameters openParameters;
};

struct TStoreBalance
{
    TStoreCredits totalCoins = 0;
    TStoreCredits transferableCoins = 0;
    TStoreCredits reservedCoins = 0;
    TStoreCredits tournamentCoins = 0;
    bool valid = false;

    // Reserved coins are shown nowhere, so a change of them alone is no change.
    bool operator==(const TStoreBalance& other) const
    {
        return totalCoins == other.totalCoins && transferableCoins == other.transferableCoins
            && tournamentCoins == other.tournamentCoins && valid == other.valid;
    }
    bool operator!=(const TStoreBalance& other) const { return !(*this == other); }
};

struct TTransactionHistoryEntry
{
    quint32 transactionId = 0;
    // Seconds since 1970-01-01 UTC.
    quint32 time = 0;
    // 0 purchase or change, 1 gift, 2 refund.
    quint8 historyType = 0;
    TStoreCredits amount = 0;
    QString description;
    int currency = 0;
    bool detailsAvailable = false;
};

struct TTransactionHistoryPage
{
    quint32 currentPage = 0;
    quint32 pageCount = 0;
    std::vector<TTransactionHistoryEntry> entries;
};

// One part of a multi transaction; always built with every field.
struct TChildTransactionDetails
{
    TChildTransactionDetails(quint32 date, QString description, int currency, qint64 balanceChange)
        : date(date)
        , description(std::move(description))
        , currency(currency)
        , balanceChange(balanceChange)
    {
    }

    // Seconds since 1970-01-01 UTC.
    quint32 date;
    QString description;
    // 0 coins, 1 gold.
    int currency;
    qint64 balanceChange;
};

// One purchase or sale of coins through the market.
struct TSingleTransactionDetails
{
    // Seconds since 1970-01-01 UTC.
    quint32 date = 0;
    QString description;
    QString characterName;
    qint64 coinBalanceChange = 0;
    qint64 piecePrice = 0;
    qint64 goldBalanceChange = 0;
};

// A market offer of coins that was served in several parts.
struct TMultiTransactionDetails
{
    QString characterName;
    quint32 totalCoins = 0;
    quint32 soldCoins = 0;
    quint32 coinsRemainingInMarket = 0;
    qint64 piecePrice = 0;
    qint64 receivedGold = 0;
    // In the server's order.
    std::vector<TChildTransactionDetails> childTransactions;
};

// The details of one coin transaction; only the part that the type names carries data.
struct TTransactionDetails
{
    static constexpr int SINGLE_TRANSACTION = 0;
    static constexpr int MULTI_TRANSACTION = 1;

    quint32 transactionId = 0;
    int transactionType = SINGLE_TRANSACTION;
    TSingleTransactionDetails single;
    TMultiTransactionDetails multi;
};

struct TWorldTransferTargetWorld
{
    QString name;
    bool premiumWorld = false;
    bool lockedForTransfer = false;
    int worldType = 0;
};

struct TWorldTransferInformation
{
    bool expressTransfer = false;
    bool hasRedSkull = false;
    bool hasBlackSkull = false;
    bool isGuildLeader = false;
    bool isHouseOwner = false;
    bool hasCoinOffers = false;
    std::vector<TWorldTransferTargetWorld> targetWorlds;
};

struct TPossibleMainCharacterInformation
{
    QString characterName;
    QString worldName;
    QString vocation;
    quint32 level = 0;
};

}  // namespace marok::store

Q_DECLARE_METATYPE(marok::store::TStoreOpenParameters)
Q_DECLARE_METATYPE(marok::store::TWorldTransferInformation)
Q_DECLARE_METATYPE(std::vector<marok::store::TPossibleMainCharacterInformation>)
