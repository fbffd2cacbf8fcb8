#include "trade/charactertradestorage.h"

#include <utility>

namespace marok::trade {

TCharacterTradeStorage::TCharacterTradeStorage(QObject* pParent)
    : QObject(pParent)
{
    qRegisterMetaType<marok::trade::ECharacterTradeDataType>();
}

TCharacterTradeStorage::~TCharacterTradeStorage() = default;

void TCharacterTradeStorage::setBaseData(TCharacterTradeConfigurationData data)
{
    m_baseData = std::move(data);
    Q_EMIT infoUpdated(ECharacterTradeDataType::BASE_DATA);
}

void TCharacterTradeStorage::setHighlightsItems(std::vector<TCharacterTradeHighlightItem> items)
{
    m_highlightsItems = std::move(items);
    Q_EMIT infoUpdated(ECharacterTradeDataType::HIGHLIGHTS_ITEMS_DATA);
}

void TCharacterTradeStorage::setHighlightsStoreItems(std::vector<TCharacterTradeHighlightItem> items)
{
    m_highlightsStoreItems = std::move(items);
    Q_EMIT infoUpdated(ECharacterTradeDataType::HIGHLIGHTS_STORE_ITEMS_DATA);
}

void TCharacterTradeStorage::setHighlightsTextual(std::vector<TCharacterTradeTextualHighlight> categories)
{
    m_highlightsTextual = std::move(categories);
    Q_EMIT infoUpdated(ECharacterTradeDataType::HIGHLIGHTS_TEXTUAL_DATA);
}

void TCharacterTradeStorage::setSummary(QStringList notes, quint16 auctionFee)
{
    m_summary = std::move(notes);
    m_auctionFee = auctionFee;
    Q_EMIT infoUpdated(ECharacterTradeDataType::SUMMARY);
}

}  // namespace marok::trade
