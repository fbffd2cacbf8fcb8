#include "trade/npctradeprotocolmessagehandler.h"

#include "appearances/specialappearances.h"
#include "protobuf/protocol/gameclient_outfits_contacts.pb.h"
#include "protobuf/protocol/gameclient_trade.pb.h"
#include "protobuf/protocol/gameserver_npctrade.pb.h"
#include "protobuf/protocol/gameserver_resource_type.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "protobuf/protocol/shared_market.pb.h"
#include "trade/npctradestorage.h"
#include "trade/tradeobjects.h"

#include <QLoggingCategory>

#include <limits>

namespace marok::trade {

namespace npctradeprotocolmessagehandler_detail {
Q_LOGGING_CATEGORY(lcNPCTrade, "marok.trade.npc")

// The request carries the amount in 16 bits; a larger one would leave as a different amount.
bool npcTradeAmountFits(quint32 amount, const char* request)
{
    if (amount <= std::numeric_limits<quint16>::max())
        return true;
    qCWarning(lcNPCTrade) << request << "refused: amount" << amount << "exceeds 65535";
    return false;
}

TTradeCurrency npcOfferCurrency(const marok::protobuf::protocol::GameserverMessageNPCOffer& message)
{
    const quint32 objectType = message.currency_object_type();
    if (message.has_currency_object_type() && objectType != 0
        && objectType != marok::appearances::getSpecialMeaningAppearanceTypeIDs().m_goldCoinID)
        return TObjectTypeCurrency{quint16(objectType)};
    if (message.has_currency_name() && !message.currency_name().empty())
        return TQuestFlagCurrency{QString::fromStdString(message.currency_name())};
    return std::nullopt;
}
}  // namespace npctradeprotocolmessagehandler_detail

using namespace npctradeprotocolmessagehandler_detail;

TNPCTradeProtocolMessageHandler::TNPCTradeProtocolMessageHandler(
    std::shared_ptr<TNPCTradeStorage> pNPCTradeStorage,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent)
    : QObject(pParent)
    , m_pNPCTradeStorage(std::move(pNPCTradeStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
}

TNPCTradeProtocolMessageHandler::~TNPCTradeProtocolMessageHandler() = default;

void TNPCTradeProtocolMessageHandler::closeNPCTrade()
{
    Q_EMIT sendCloseNPCTrade(marok::protobuf::protocol::GameclientMessageCloseNPCTrade());
    resetStorage();
}

void TNPCTradeProtocolMessageHandler::lookAtNPCTradeObject(const TObjectPtr& pObject)
{
    marok::protobuf::protocol::GameclientMessageLookNPCTrade message;
    fillTradeObjectIdentifier(pObject, *message.mutable_object());
    Q_EMIT sendLookNPCTrade(message);
}

void TNPCTradeProtocolMessageHandler::inspectNPCTradeObject(const TObjectPtr& pObject)
{
    marok::protobuf::protocol::GameclientMessageInspectObject message;
    message.set_location_type(marok::protobuf::protocol::LOCATION_IDENTIFIER_NPCTRADE);
    fillTradeObjectIdentifier(pObject, *message.mutable_object_identifier());
    Q_EMIT sendInspectObject(message);
}

void TNPCTradeProtocolMessageHandler::buyObject(const TObjectPtr& pObject, quint32 amount, bool ignoreCapacity,
                                                bool useShoppingBags)
{
    if (!npcTradeAmountFits(amount, "purchase"))
        return;
    marok::protobuf::protocol::GameclientMessageBuyObject message;
    fillTradeObjectIdentifier(pObject, *message.mutable_object());
    message.set_amount(amount);
    message.set_ignore_capacity(ignoreCapacity);
    message.set_buy_with_backpacks(useShoppingBags);
    Q_EMIT sendBuyObject(message);
}

void TNPCTradeProtocolMessageHandler::sellObject(const TObjectPtr& pObject, quint32 amount, bool keepEquipped)
{
    if (!npcTradeAmountFits(amount, "sale"))
        return;
    marok::protobuf::protocol::GameclientMessageSellObject message;
    fillTradeObjectIdentifier(pObject, *message.mutable_object());
    message.set_amount(amount);
    message.set_ignore_equipped(keepEquipped);
    Q_EMIT sendSellObject(message);
}

void TNPCTradeProtocolMessageHandler::handleNPCOfferMessage(
    const marok::protobuf::protocol::GameserverMessageNPCOffer& Message)
{
    std::vector<TNPCTradeOffer> offers;
    offers.reserve(size_t(Message.offers_size()));
    for (const marok::protobuf::protocol::NPCOffer& offer : Message.offers()) {
        TObjectPtr pObject = createTradeObject(m_pAppearanceInstanceFactory.get(), m_pClockService.get(),
                                               offer.object());
        offers.emplace_back(std::move(pObject), QString::fromStdString(offer.name()), qint32(offer.sell_price()),
                            qint32(offer.buy_price()), qint32(offer.weight()));
    }
    m_pNPCTradeStorage->setTraderOffers(QString::fromStdString(Message.npc_name()), std::move(offers));
    m_pNPCTradeStorage->setTradeCurrency(npcOfferCurrency(Message));
    Q_EMIT requestOpenNPCTradeWidget();
}

void TNPCTradeProtocolMessageHandler::handlePlayerGoodsMessage(
    const marok::protobuf::protocol::GameserverMessagePlayerGoods& Message)
{
    TNPCTradeStorage::TPlayerGoods goods;
    for (const auto& entry : Message.goods())
        goods[quint16(entry.type_id())] = quint16(entry.count());
    m_pNPCTradeStorage->setPlayerGoods(goods);
}

void TNPCTradeProtocolMessageHandler::handleResourceBalanceMessage(
    const marok::protobuf::protocol::GameserverMessageResourceBalance& Message)
{
    if (Message.resource_type() == marok::protobuf::protocol::RESROUCE_NPC_TRADE_QUEST_FLAG_CURRENCY_AMOUNT)
        m_pNPCTradeStorage->setQuestFlagCurrencyBalance(Message.points());
}

void TNPCTradeProtocolMessageHandler::handleCloseNPCTradeMessage(
    const marok::protobuf::protocol::GameserverMessageCloseNPCTrade&)
{
    resetStorage();
    Q_EMIT requestCloseNPCTradeWidget();
}

void TNPCTradeProtocolMessageHandler::handleDeadMessage(const marok::protobuf::protocol::GameserverMessageDead&)
{
    // The storage keeps its content until the next offer or close message.
    Q_EMIT requestCloseNPCTradeWidget();
}

void TNPCTradeProtocolMessageHandler::resetStorage()
{
    m_pNPCTradeStorage->setTraderOffers(qtTrId("dummy_unknown"), {});
}

}  // namespace marok::trade
