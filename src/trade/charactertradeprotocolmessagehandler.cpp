#include "trade/charactertradeprotocolmessagehandler.h"

#include "protobuf/protocol/gameclient_features.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"
#include "protobuf/protocol/shared_character_trade.pb.h"
#include "protocol/protocolenumconversions.h"
#include "shared/text/gametermtext.h"
#include "trade/charactertradestorage.h"

#include <stdexcept>
#include <utility>

namespace marok::trade {

namespace charactertradeprotocolmessagehandler_detail {
namespace pb = marok::protobuf::protocol;

constexpr int CHARACTER_TRADE_LAST_HIGHLIGHT_CATEGORY = 13;

[[noreturn]] void throwUnhandledCharacterTradeValue()
{
    throw std::runtime_error("unhandled enum value");
}

TCharacterTradeConfigurationData characterTradeBaseData(const pb::CharacterTradeBaseData& data)
{
    TCharacterTradeConfigurationData result;
    result.name = QString::fromStdString(data.character_name());
    result.vocationText = marok::uihelpers::vocationName(quint8(marok::protocol::convertVocation(int(data.vocation()))),
                                                         data.promoted());
    const pb::Outfit& outfit = data.outfit();
    result.outfitLookType = quint16(outfit.outfit_id());
    result.outfitHead = quint8(outfit.colors().head());
    result.outfitTorso = quint8(outfit.colors().torso());
    result.outfitLegs = quint8(outfit.colors().legs());
    result.outfitDetail = quint8(outfit.colors().detail());
    result.firstAddOn = (outfit.addons() & 1u) != 0;
    result.secondAddOn = (outfit.addons() & 2u) != 0;
    result.worldTypeText = marok::uihelpers::worldPvpTypeName(
        unsigned(marok::protocol::convertWorldType(int(data.world_type()))));
    result.level = quint16(data.level());
    result.minimumAuctionEndTimestamp = data.earliest_auction_end();
    result.maximumAuctionEndTimestamp = data.latest_auction_end();
    result.minimumMinimumBid = data.lowest_minimum_bid();
    for (const pb::CharacterTradeSellCondition& condition : data.sell_conditions())
        result.sellConditions.push_back({QString::fromStdString(condition.text()), condition.fulfilled()});
    return result;
}

void fillChosenCharacterTradeItems(const std::vector<TCharacterTradeChosenItem>& items,
                                   google::protobuf::RepeatedPtrField<pb::HighlightsItemType>& target)
{
    for (const TCharacterTradeChosenItem& item : items) {
        pb::HighlightsItemType* pItem = target.Add();
        pItem->set_type_id(item.objectTypeId);
        pItem->set_tier(item.upgradeTier);
    }
}

void fillCharacterTradeRequest(const TCharacterTradeAuctionConfiguration& configuration,
                               pb::CharacterTradeConfigurationRequest& request)
{
    request.set_minimum_bid(configuration.minimumBid);
    request.set_auction_end(configuration.auctionEndTimestamp);
    fillChosenCharacterTradeItems(configuration.items, *request.mutable_selected_items());
    fillChosenCharacterTradeItems(configuration.storeItems, *request.mutable_selected_store_items());
    for (const quint16 id : configuration.highlightIds)
        request.add_selected_highlight_ids(id);
}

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
        // The translator leaves out a category it has no name for; the field's default would
        // file those highlights under skills.
        if (!category.has_category() || entry.category < 0 || entry.category > CHARACTER_TRADE_LAST_HIGHLIGHT_CATEGORY)
            throwUnhandledCharacterTradeValue();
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

}  // namespace charactertradeprotocolmessagehandler_detail

using namespace charactertradeprotocolmessagehandler_detail;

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
        m_pCharacterTradeStorage->setBaseData(characterTradeBaseData(Message.base_data()));
        break;
    default:
        throwUnhandledCharacterTradeValue();
    }
}

void TCharacterTradeProtocolMessageHandler::requestBaseData()
{
    sendAction(pb::REQUEST_BASE_DATA, nullptr);
}

void TCharacterTradeProtocolMessageHandler::requestHighlights()
{
    m_pCharacterTradeStorage->setHighlightsItems({});
    m_pCharacterTradeStorage->setHighlightsStoreItems({});
    m_pCharacterTradeStorage->setHighlightsTextual({});
    sendAction(pb::REQUEST_HIGHLIGHTS, nullptr);
}

void TCharacterTradeProtocolMessageHandler::checkConfiguration(const TCharacterTradeAuctionConfiguration& configuration)
{
    m_pCharacterTradeStorage->setSummary({}, 0);
    sendAction(pb::CHECK_CONFIGURATION, &configuration);
}

void TCharacterTradeProtocolMessageHandler::confirmConfiguration(
    const TCharacterTradeAuctionConfiguration& configuration)
{
    sendAction(pb::CONFIRM_CONFIGURATION, &configuration);
}

void TCharacterTradeProtocolMessageHandler::sendAction(int action,
                                                       const TCharacterTradeAuctionConfiguration* pConfiguration)
{
    pb::GameclientMessageCharacterTradeConfigurationAction message;
    message.set_action(pb::CharacterTradeConfigurationActionType(action));
    if (pConfiguration)
        fillCharacterTradeRequest(*pConfiguration, *message.mutable_request());
    Q_EMIT sendCharacterTradeConfigurationAction(message);
}

}  // namespace marok::trade
