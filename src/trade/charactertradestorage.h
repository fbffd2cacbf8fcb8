#pragma once

#include "trade/charactertradedatatype.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace marok::trade {

// An object the character owns, offered as a highlight of the auction.
struct TCharacterTradeHighlightItem
{
    quint16 objectTypeId = 0;
    quint8 upgradeTier = 0;
    qint32 amount = 0;

    bool operator==(const TCharacterTradeHighlightItem& other) const
    {
        return objectTypeId == other.objectTypeId && upgradeTier == other.upgradeTier && amount == other.amount;
    }
};

// One fact of a textual highlight category.
struct TCharacterTradeHighlightDetail
{
    quint16 id = 0;
    QString text;

    bool operator==(const TCharacterTradeHighlightDetail& other) const { return id == other.id && text == other.text; }
};

// A category of textual highlights (skills, gold, quests ...) with its caption and facts.
struct TCharacterTradeTextualHighlight
{
    qint32 category = 0;
    QString text;
    std::vector<TCharacterTradeHighlightDetail> details;

    bool operator==(const TCharacterTradeTextualHighlight& other) const
    {
        return category == other.category && text == other.text && details == other.details;
    }
};

// One condition of the sale and whether the character meets it.
struct TCharacterTradeSellCondition
{
    QString text;
    bool fulfilled = false;

    bool operator==(const TCharacterTradeSellCondition& other) const
    {
        return text == other.text && fulfilled == other.fulfilled;
    }
};

// The character up for auction and the bounds of its auction, as the server reports them.
struct TCharacterTradeConfigurationData
{
    QString name;
    QString vocationText;
    quint16 outfitLookType = 0;
    quint8 outfitHead = 0;
    quint8 outfitTorso = 0;
    quint8 outfitLegs = 0;
    quint8 outfitDetail = 0;
    bool firstAddOn = false;
    bool secondAddOn = false;
    QString worldTypeText;
    quint16 level = 0;
    quint32 minimumAuctionEndTimestamp = 0;
    quint32 maximumAuctionEndTimestamp = 0;
    quint32 minimumMinimumBid = 0;
    std::vector<TCharacterTradeSellCondition> sellConditions;
};

// The settings of the character trade: the character's base data, what the server offers as highlights and the summary
// of a configured auction.
class TCharacterTradeStorage : public QObject
{
    Q_OBJECT

public:
    explicit TCharacterTradeStorage(QObject* pParent = nullptr);
    ~TCharacterTradeStorage() override;

    // Each replaces its record or list, empty or not, and tells of the change once.
    void setBaseData(TCharacterTradeConfigurationData data);
    void setHighlightsItems(std::vector<TCharacterTradeHighlightItem> items);
    void setHighlightsStoreItems(std::vector<TCharacterTradeHighlightItem> items);
    void setHighlightsTextual(std::vector<TCharacterTradeTextualHighlight> categories);
    void setSummary(QStringList notes, quint16 auctionFee);

    const TCharacterTradeConfigurationData& getBaseData() const { return m_baseData; }
    const std::vector<TCharacterTradeHighlightItem>& getHighlightsItems() const { return m_highlightsItems; }
    const std::vector<TCharacterTradeHighlightItem>& getHighlightsStoreItems() const { return m_highlightsStoreItems; }
    const std::vector<TCharacterTradeTextualHighlight>& getHighlightsTextual() const { return m_highlightsTextual; }
    const QStringList& getSummary() const { return m_summary; }
    quint16 getAuctionFee() const { return m_auctionFee; }

Q_SIGNALS:
    void infoUpdated(marok::trade::ECharacterTradeDataType DataType);

private:
    TCharacterTradeConfigurationData m_baseData;
    std::vector<TCharacterTradeHighlightItem> m_highlightsItems;
    std::vector<TCharacterTradeHighlightItem> m_highlightsStoreItems;
    std::vector<TCharacterTradeTextualHighlight> m_highlightsTextual;
    QStringList m_summary;
    quint16 m_auctionFee = 0;
};

}  // namespace marok::trade
