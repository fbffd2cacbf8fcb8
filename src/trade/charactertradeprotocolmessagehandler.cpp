#include "trade/charactertradeprotocolmessagehandler.h"

#include "protobuf/protocol/gameserver_trade.pb.h"
#include "trade/charactertradestorage.h"

#include <utility>

namespace marok::trade {

namespace {

namespace pb = marok::protobuf::protocol;

std::vector<TCharacterTradeHighlightItem> highlightItems(const pb::CharacterTradeHighlightsItemsData& data)
{
    std::vector<TCharacterTradeHighlightItem> items;
    items.reserve(static_cast<std::size_t>(data.items_size()));
    for (const pb::HighlightsItem& item : data.items())
        items.push_back({static_cast<quint16>(item.type_id()), static_cast<quint8>(item.tier()),
                         static_cast<qint32>(item.amount())});
    return items;
}

std::vector<TCharacterTradeTextualHighlight> textualHighlights(const pb::CharacterTradeHighlightsTextualData& data)
{
    std::vector<TCharacterTradeTextualHighlight> categories;
    categories.reserve(static_cast<std::size_t>(data.categories_size()));
    for (const pb::HighlightsCategoryTextual& category : data.categories()) {
        TCharacterTradeTextualHighlight entry;
        entry.category = static_cast<qint32>(category.category());
        entry.text = QString::fromStdString(category.caption());
        entry.details.reserve(static_cast<std::size_t>(category.highlights_size()));
        for (const pb::HighLightsData& detail : category.highlights())
            entry.details.push_back({static_cast<quint16>(detail.id()), QString::fromStdString(detail.text())});
        categories.push_back(std::move(entry));
    }
    return categories;
}

QStringList summaryNotes(const pb::CharacterTradeSummaryData& data)
{
    QStringList notes;
    notes.reserve(data.notes_size());
    for (const std::string& note : data.notes())
        notes << QString::fromStdString(note);
    return notes;
}

}  // namespace

TCharacterTradeProtocolMessageHandler::TCharacterTradeProtocolMessageHandler(
    std::shared_ptr<TCharacterTradeStorage> pCharacterTradeStorage, QObject* pParent)
    : QObject(pParent)
    , m_pCharacterTradeStorage(std::move(pCharacterTradeStorage))
{
}

TCharacterTradeProtocolMessageHandler::~TCharacterTradeProtocolMessageHandler() = default;

void TCharacterTradeProtocolMessageHandler::handleCharacterTradeConfigurationMessage(
    const marok::protobuf::protocol::GameserverMessageCharacterTradeConfiguration& Message)
{
    // The base data belongs to the character-trade dialog, which is not built yet.
    switch (Message.data_type()) {
    case pb::HIGHLIGHTS_ITEMS_DATA:
        m_pCharacterTradeStorage->setHighlightsItems(highlightItems(Message.highlights_items_data()));
        break;
    case pb::HIGHLIGHTS_STORE_ITEMS_DATA:
        m_pCharacterTradeStorage->setHighlightsStoreItems(highlightItems(Message.highlights_items_data()));
        break;
    case pb::HIGHLIGHTS_TEXTUAL_DATA:
        m_pCharacterTradeStorage->setHighlightsTextual(textualHighlights(Message.highlights_textual_data()));
        break;
    case pb::SUMMARY:
        m_pCharacterTradeStorage->setSummary(summaryNotes(Message.summary_data()),
                                             static_cast<quint16>(Message.summary_data().auction_fee()));
        break;
    case pb::BASE_DATA:
        break;
    }
}

}  // namespace marok::trade
