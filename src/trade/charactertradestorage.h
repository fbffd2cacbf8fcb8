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

// The settings of the character trade: what the server offers as highlights and the summary
// of a configured auction.
class TCharacterTradeStorage : public QObject
{
    Q_OBJECT

public:
    explicit TCharacterTradeStorage(QObject* pParent = nullptr);
    ~TCharacterTradeStorage() override;

    // Each replaces its list, empty or not, and tells of the change once.
    void setHighlightsItems(std::vector<TCharacterTradeHighlightItem> items);
    void setHighlightsStoreItems(std::vector<TCharacterTradeHighlightItem> items);
    void setHighlightsTextual(std::vector<TCharacterTradeTextualHighlight> categories);
    void setSummary(QStringList notes, quint16 auctionFee);

    const std::vector<TCharacterTradeHighlightItem>& getHighlightsItems() const { return m_highlightsItems; }
    const std::vector<TCharacterTradeHighlightItem>& getHighlightsStoreItems() const { return m_highlightsStoreItems; }
    const std::vector<TCharacterTradeTextualHighlight>& getHighlightsTextual() const { return m_highlightsTextual; }
    const QStringList& getSummary() const { return m_summary; }
    quint16 getAuctionFee() const { return m_auctionFee; }

Q_SIGNALS:
    void infoUpdated(marok::trade::ECharacterTradeDataType DataType);

private:
    std::vector<TCharacterTradeHighlightItem> m_highlightsItems;
    std::vector<TCharacterTradeHighlightItem> m_highlightsStoreItems;
    std::vector<TCharacterTradeTextualHighlight> m_highlightsTextual;
    QStringList m_summary;
    quint16 m_auctionFee = 0;
};

}  // namespace marok::trade
