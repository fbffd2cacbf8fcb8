// The hunting analysers' share of the cyclopedia handler: the server's loot, waste, kill,
// market-price, impact, experience and party-hunt messages, and the requests they need.
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "appearances/outfitappearanceinstance.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/damageinputstorage.h"
#include "cyclopedia/droppedloot.h"
#include "cyclopedia/gainwasteitem.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/impactstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "cyclopedia/objectcatalogue.h"
#include "cyclopedia/partyhuntstorage.h"
#include "cyclopedia/progressstorage.h"
#include "protobuf/protocol/gameclient_features.pb.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameclient_outfits_contacts.pb.h"
#include "protobuf/protocol/gameserver_partyhunt_bosstiary.pb.h"
#include "protobuf/protocol/gameserver_player_state.pb.h"
#include "protobuf/protocol/gameserver_tournament_services.pb.h"
#include "protobuf/protocol/gameserver_vip_outfit_analysers.pb.h"
#include "protobuf/protocol/shared_bestiary.pb.h"
#include "protobuf/protocol/shared_houses_teams.pb.h"
#include "shared/clock/clockservice.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QUuid>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <vector>

namespace marok::cyclopedia {

namespace {

// A category of its own lets these warnings be switched on or off by name in Qt's logging rules.
Q_LOGGING_CATEGORY(lcAnalyserReplies, "marok.cyclopedia.analysers")

const marok::worldmap::TWorldMapCoordinate ANALYSER_OBJECT_COORDINATE(0, 0, 0);
// Upper limit for one price update; requestSetPartyHuntPriceMode splits a longer catalogue into
// several messages.
constexpr std::size_t ANALYSER_PRICES_PER_MESSAGE = 400;

// The protocol's damage types 0 to 11, agony the last; any other value ends the message.
int analyserDamageType(int protocolType)
{
    // The check has to come before any storage is touched, so that a message with a bad type
    // leaves nothing half recorded.
    if (protocolType < 0 || protocolType > 11)
        throw std::runtime_error("unhandled enum value");
    return protocolType;
}

}  // namespace

// Guards the handlers that build objects from type ids sent by the server. They call it before
// they cast an id or ask the factory for it.
bool TCyclopediaProtocolMessageHandler::isKnownObjectType(quint32 typeId) const
{
    // The range test comes first because the cast keeps only 16 bits: 65537 would turn into 1 and
    // be taken for a different, known type.
    return typeId <= 0xFFFF
        && m_pAppearanceInstanceFactory->hasAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OBJECTS,
                                                           quint16(typeId));
}

// Turns one kill into a list of drops for the item tracking and one count for the hunting session.
// The kill counts even if it dropped nothing or all of its loot was left out.
void TCyclopediaProtocolMessageHandler::handleKillTrackingMessage(
    const marok::protobuf::protocol::GameserverMessageKillTracking& Message)
{
    constexpr quint8 FACING_SOUTH = 2;
    const QString monsterName = QString::fromStdString(Message.name_and_outfit().name());
    const std::shared_ptr<marok::appearances::TAppearanceInstance> pLook =
        m_pAppearanceInstanceFactory->createFromOutfitMessage(Message.name_and_outfit().outfit(), FACING_SOUTH);
    // Two times are taken once for the whole kill, so all its drops agree. This one is in
    // milliseconds from the clock service and also goes to the factory; killTime is the calendar
    // time in whole seconds, so 1700000000500 ms becomes 1700000000.
    const qint64 now = m_pClockService->currentTimestampMilliseconds();
    const auto killTime = static_cast<quint32>(m_pClockService->currentDateTime().toMSecsSinceEpoch() / 1000);
    // One id for all drops of this message. It keeps two kills of the same monster apart even when
    // they fall into the same second.
    const QUuid killId = QUuid::createUuid();
    std::vector<TDroppedLoot> drops;
    drops.reserve(static_cast<std::size_t>(Message.loot_size()));
    for (const auto& loot : Message.loot()) {
        if (!isKnownObjectType(loot.type_id())) {
            qCWarning(lcAnalyserReplies) << "A kill of" << monsterName << "dropped an object of the unknown type"
                                         << loot.type_id() << "; it is left out";
            // Only this object is skipped; the rest of the loot is still recorded.
            continue;
        }
        // The factory can come back without an object, and such a drop is left out without a
        // warning.
        auto pObject = m_pAppearanceInstanceFactory->createFromProtocol(loot, ANALYSER_OBJECT_COORDINATE, now);
        if (pObject)
            drops.emplace_back(killTime, monsterName, killId, std::move(pObject), now, pLook);
    }
    if (m_pItemTrackingStorage)
        m_pItemTrackingStorage->processLootDrops(std::move(drops));
    // Checked apart from the item tracking, so either storage can be missing without the other
    // losing its share.
    if (m_pHuntingSessionStorage)
        m_pHuntingSessionStorage->addKilledMonster(monsterName);
}

void TCyclopediaProtocolMessageHandler::handleMarketStatisticsMessage(
    const marok::protobuf::protocol::GameserverMessageMarketStatistics& Message)
{
    // Collected in full and handed over in one call, so the price storage is not updated entry by
    // entry.
    TObjectPrices prices;
    for (const auto& entry : Message.average_prices()) {
        // Prices of a tier stand for upgraded objects, not for the plain type.
        if (entry.has_tier() && entry.tier() != 0)
            continue;
        prices.insert(static_cast<quint16>(entry.type_id()), entry.average_price());
    }
    if (m_pItemPriceStorage)
        m_pItemPriceStorage->setMarketPrices(prices);
}

void TCyclopediaProtocolMessageHandler::handleItemWastedMessage(
    const marok::protobuf::protocol::GameserverMessageItemWasted& Message)
{
    // Has to precede the cast and the type lookup below, which both rely on a known 16-bit id.
    if (!isKnownObjectType(Message.object_type_id())) {
        qCWarning(lcAnalyserReplies) << "A used-up object of the unknown type" << Message.object_type_id()
                                     << "is not counted";
        return;
    }
    const auto type = static_cast<quint16>(Message.object_type_id());
    const auto& appearanceType = m_pAppearanceInstanceFactory->getAppearanceType(
        marok::appearances::APPEARANCE_CATEGORY_OBJECTS, type);
    std::shared_ptr<marok::appearances::TAppearanceInstance> pObject;
    // A cumulative type is created with a count, here 1, since one message stands for one used-up
    // object. Other types have no count and are created at the fixed coordinate.
    if (appearanceType.m_cumulative)
        pObject = m_pAppearanceInstanceFactory->createCumulativeObject(type, 1, marok::appearances::TAnimationInfo{});
    else
        pObject = m_pAppearanceInstanceFactory->createObject(type, ANALYSER_OBJECT_COORDINATE,
                                                             marok::appearances::TAnimationInfo{});
    if (m_pGainWasteStorage)
        m_pGainWasteStorage->addWastedItem(TGainWasteItem(QString(), std::move(pObject)));
}

void TCyclopediaProtocolMessageHandler::handleItemLootedMessage(
    const marok::protobuf::protocol::GameserverMessageItemLooted& Message)
{
    if (!isKnownObjectType(Message.object().type_id())) {
        qCWarning(lcAnalyserReplies) << "A looted object of the unknown type" << Message.object().type_id()
                                     << "is not counted";
        return;
    }
    // Built from the message's whole object and not just from its type, unlike the wasted items,
    // which are rebuilt from the type id.
    auto pObject = m_pAppearanceInstanceFactory->createFromProtocol(Message.object(), ANALYSER_OBJECT_COORDINATE,
                                                                    m_pClockService->currentTimestampMilliseconds());
    // Without an object or without a storage the loot is dropped silently; only an unknown type
    // gets a warning.
    if (pObject && m_pGainWasteStorage)
        m_pGainWasteStorage->addLootedItem(
            TGainWasteItem(QString::fromStdString(Message.object_name()), std::move(pObject)));
}

// Asks about a type and not about an object in the world, which is why the location type is set to
// item info and no position is given.
void TCyclopediaProtocolMessageHandler::requestInspectObject(quint16 objectType)
{
    marok::protobuf::protocol::GameclientMessageInspectObject message;
    message.set_location_type(marok::protobuf::protocol::LOCATION_IDENTIFIER_ITEMINFO);
    message.mutable_object_identifier()->set_type_id(objectType);
    Q_EMIT sendInspectObject(message);
}

// The message has no fields to fill. The prices themselves come in through
// handleMarketStatisticsMessage.
void TCyclopediaProtocolMessageHandler::requestMarketStatistics()
{
    Q_EMIT sendMarketStatistics(marok::protobuf::protocol::GameclientMessageMarketStatistics());
}

// Sorts the impact by kind: healing and damage done go to the impact storage, damage taken to the
// damage input storage. The time is taken once at the top, so it is the moment of handling.
void TCyclopediaProtocolMessageHandler::handleImpactTrackingMessage(
    const marok::protobuf::protocol::GameserverMessageImpactTracking& Message)
{
    const qint64 now = m_pClockService->currentTimestampMilliseconds();
    const int kind = Message.impact_type();
    // Healing is finished before the damage type is looked at, so whatever that field holds can't
    // end a healing message.
    if (kind == marok::protobuf::protocol::IMPACTMESSAGE_HEALING) {
        if (m_pImpactStorage)
            m_pImpactStorage->addHealing(Message.amount(), now);
        return;
    }
    // Other kinds are ignored here, ahead of the conversion, so that they don't throw over a
    // damage type that means nothing for them.
    if (kind != marok::protobuf::protocol::IMPACTMESSAGE_DAMAGE_DONE
        && kind != marok::protobuf::protocol::IMPACTMESSAGE_DAMAGE_TAKEN)
        return;
    // Runs before the storages are checked, so a bad type throws even when no storage is set.
    const int damageType = analyserDamageType(Message.damage_type());
    if (kind == marok::protobuf::protocol::IMPACTMESSAGE_DAMAGE_DONE) {
        if (m_pImpactStorage)
            m_pImpactStorage->addDamage(Message.amount(), damageType, now);
    } else if (m_pDamageInputStorage) {
        // Damage taken also records its source by name, which the other two kinds do not pass on.
        m_pDamageInputStorage->addDamageTaken(
            TDamageTakenEvent{Message.amount(), damageType, QString::fromStdString(Message.source_name()), now});
    }
}

void TCyclopediaProtocolMessageHandler::handleXpChangedMessage(
    const marok::protobuf::protocol::GameserverMessageXpChanged& Message)
{
    if (m_pProgressStorage) {
        // The base and the actual gain go in together with one time, so the two figures always
        // describe the same gain.
        m_pProgressStorage->onExperienceGained(quint64(Message.base_experience_points()),
                                               quint64(Message.actual_experience_points()),
                                               m_pClockService->currentTimestampMilliseconds());
    }
}

// Rewrites the party hunt storage from one message: session start, price type, leader, then the
// members with their names. All of it goes to that storage, so without one there is nothing to do.
void TCyclopediaProtocolMessageHandler::handlePartyHuntAnalyserMessage(
    const marok::protobuf::protocol::GameserverMessagePartyHuntAnalyser& Message)
{
    if (!m_pPartyHuntStorage)
        return;
    TPartyHuntStorage& storage = *m_pPartyHuntStorage;
    const qint64 nowSeconds = m_pClockService->currentDateTime().toSecsSinceEpoch();
    // The server sends how long the session has run, and the start is counted back from the
    // client's clock. At 1700000000 a duration of 3600 gives 1699996400.
    storage.setSessionStart(quint32(nowSeconds - qint64(Message.session_duration())));
    // True stands for the leader's prices and false for the market average. With any other price
    // type the storage keeps the setting it had.
    if (Message.loot_price_type() == marok::protobuf::protocol::PARTY_LOOT_PRICE_AVERAGE_MARKET_PRICES)
        storage.setLootType(false);
    else if (Message.loot_price_type() == marok::protobuf::protocol::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES)
        storage.setLootType(true);
    storage.setPartyLeaderID(Message.party_leader_id());
    std::vector<TPartyMemberData> members;
    members.reserve(std::size_t(Message.member_stats_size()));
    for (const auto& stats : Message.member_stats()) {
        TPartyMemberData member;
        member.characterId = stats.character_id();
        member.inParty = stats.is_in_party();
        member.gain = stats.gain();
        member.waste = stats.waste();
        // The figures show as 32-bit numbers: a larger one shows the largest, not its low bits.
        member.damage = quint32(std::min<quint64>(stats.damage(), std::numeric_limits<quint32>::max()));
        // Capped like the damage: 5000000000 becomes 4294967295, where a plain cast would give
        // 705032704.
        member.healing = quint32(std::min<quint64>(stats.healing(), std::numeric_limits<quint32>::max()));
        members.push_back(std::move(member));
    }
    // Names come in a list of their own, keyed by character id, and are not matched against the
    // members here. A member may therefore have no entry.
    TPartyMemberNames names;
    for (const auto& name : Message.member_names())
        names.insert(name.character_id(), QString::fromStdString(name.name()));
    storage.setPartyMembers(std::move(members), names);
}

void TCyclopediaProtocolMessageHandler::requestResetPartyHuntAnalyser()
{
    marok::protobuf::protocol::GameclientMessagePartyHuntAnalyser message;
    message.set_action(marok::protobuf::protocol::PARTY_HUNT_ACTION_RESET);
    Q_EMIT sendPartyHuntAnalyser(message);
}

// Sets how the party's loot is valued. Mode 0 asks for the market average; mode 1 asks for the
// leader's prices and then sends those prices along, in batches.
void TCyclopediaProtocolMessageHandler::requestSetPartyHuntPriceMode(int mode)
{
    marok::protobuf::protocol::GameclientMessagePartyHuntAnalyser message;
    message.set_action(marok::protobuf::protocol::PARTY_HUNT_ACTION_SET_PRICE_MODE);
    message.set_price_mode(mode != 0 ? marok::protobuf::protocol::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES
                                     : marok::protobuf::protocol::PARTY_LOOT_PRICE_AVERAGE_MARKET_PRICES);
    // The mode goes out before the first price batch, so the server knows of the switch when the
    // prices come in.
    Q_EMIT sendPartyHuntAnalyser(message);
    if (mode != 1)
        return;
    std::vector<quint16> batch;
    batch.reserve(ANALYSER_PRICES_PER_MESSAGE);
    for (quint16 type : catalogueObjectTypes()) {
        batch.push_back(type);
        if (batch.size() == ANALYSER_PRICES_PER_MESSAGE) {
            requestUpdatePartyHuntPrices(batch);
            // The same vector is filled again, which keeps its reserved space; the message has
            // already copied the types.
            batch.clear();
        }
    }
    // Sends what is left over. With 1000 types the messages hold 400, 400 and 200; with 800 the
    // batch is empty here and the call sends nothing.
    requestUpdatePartyHuntPrices(batch);
}

void TCyclopediaProtocolMessageHandler::requestUpdatePartyHuntPrices(const std::vector<quint16>& objectTypes)
{
    // An empty list sends no message, which lets the batching above call this without a check of
    // its own.
    if (objectTypes.empty())
        return;
    marok::protobuf::protocol::GameclientMessagePartyHuntAnalyser message;
    message.set_action(marok::protobuf::protocol::PARTY_HUNT_ACTION_UPDATE_PRICES);
    for (quint16 type : objectTypes) {
        auto* pPrice = message.add_prices();
        pPrice->set_type_id(type);
        // Each type is sent even without a price storage, with a price of 0.
        pPrice->set_price(m_pItemPriceStorage ? m_pItemPriceStorage->getLootValue(type) : 0);
    }
    Q_EMIT sendPartyHuntAnalyser(message);
}

// May be given null, in which case catalogueObjectTypes falls back to the market's types.
void TCyclopediaProtocolMessageHandler::setObjectCatalogue(std::shared_ptr<const IObjectCatalogue> pObjectCatalogue)
{
    m_pObjectCatalogue = std::move(pObjectCatalogue);
}

// Chooses the types whose prices are sent to the party. A catalogue that is set wins even if it
// lists nothing; without one the market's types are used, and without an appearances manager the
// list is empty, so no prices go out.
std::vector<quint16> TCyclopediaProtocolMessageHandler::catalogueObjectTypes() const
{
    if (m_pObjectCatalogue)
        return m_pObjectCatalogue->listObjectTypes();
    std::vector<quint16> types;
    if (m_pAppearancesManager) {
        for (const auto& type : m_pAppearancesManager->getMarketAppearanceTypes())
            types.push_back(quint16(type.m_id));
    }
    return types;
}

}  // namespace marok::cyclopedia
