/*
 * Connects the cyclopedia's protocol messages with its storages. Incoming map data is applied to
 * the map storage, while requests from the client are built as protobuf messages and handed on
 * through sendCyclopediaMapAction, so this class does no sending of its own. The storages come in
 * through the constructor as shared pointers, and those for item prices and map data are checked
 * for null before use.
 */
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/outfitappearanceinstance.h"
#include "cyclopedia/cyclopediamapdatareply.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/staticmonstertables.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_vip_outfit_analysers.pb.h"
#include "shared/clock/clockservice.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <QDateTime>
#include <QUuid>
#include <QtDebug>

#include <limits>

#include <vector>

namespace marok::cyclopedia {

TCyclopediaProtocolMessageHandler::TCyclopediaProtocolMessageHandler(
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService, std::shared_ptr<TItemTrackingStorage> pItemTrackingStorage,
    std::shared_ptr<TItemPriceStorage> pItemPriceStorage, std::shared_ptr<TGainWasteStorage> pGainWasteStorage,
    std::shared_ptr<TImpactStorage> pImpactStorage, std::shared_ptr<TDamageInputStorage> pDamageInputStorage,
    std::shared_ptr<TProgressStorage> pProgressStorage, std::shared_ptr<THuntingSessionStorage> pHuntingSessionStorage,
    std::shared_ptr<TPartyHuntStorage> pPartyHuntStorage, std::shared_ptr<TMonsterRaceStorage> pMonsterRaceStorage,
    std::shared_ptr<TMonsterBonusEffectStorage> pMonsterBonusEffectStorage,
    std::shared_ptr<TCyclopediaMapStorage> pCyclopediaMapStorage,
    std::shared_ptr<TCharacterInfoStorage> pCharacterInfoStorage, std::shared_ptr<THousesStorage> pHousesStorage,
    std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager, QObject* pParent)
    : QObject(pParent)
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
    , m_pItemTrackingStorage(std::move(pItemTrackingStorage))
    , m_pItemPriceStorage(std::move(pItemPriceStorage))
    , m_pGainWasteStorage(std::move(pGainWasteStorage))
    , m_pImpactStorage(std::move(pImpactStorage))
    , m_pDamageInputStorage(std::move(pDamageInputStorage))
    , m_pProgressStorage(std::move(pProgressStorage))
    , m_pHuntingSessionStorage(std::move(pHuntingSessionStorage))
    , m_pPartyHuntStorage(std::move(pPartyHuntStorage))
    , m_pMonsterRaceStorage(std::move(pMonsterRaceStorage))
    , m_pMonsterBonusEffectStorage(std::move(pMonsterBonusEffectStorage))
    , m_pCyclopediaMapStorage(std::move(pCyclopediaMapStorage))
    , m_pCharacterInfoStorage(std::move(pCharacterInfoStorage))
    , m_pHousesStorage(std::move(pHousesStorage))
    , m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pStaticMonsterTables(std::make_shared<TStaticMonsterTables>())
{
    // A signal names the alias; queued connections and spies look it up by that name.
    qRegisterMetaType<TMonsterRaceID>("marok::cyclopedia::TMonsterRaceID");
    // Registered under the fully qualified names because a queued connection finds the type of an
    // argument by the name written in the signal, and could not copy the argument without it.
    qRegisterMetaType<THouseID>("marok::cyclopedia::THouseID");
    qRegisterMetaType<EHouseAction>("marok::cyclopedia::EHouseAction");
    qRegisterMetaType<THouseActionErrorCode>("marok::cyclopedia::THouseActionErrorCode");
    // Without a price storage there is nothing to forward and the handler works on. The direct
    // connection passes the request on within the emitting call, in the same thread.
    if (m_pItemPriceStorage) {
        connect(m_pItemPriceStorage.get(), &TItemPriceStorage::requestMarketStatistics, this,
                &TCyclopediaProtocolMessageHandler::requestMarketStatistics, Qt::DirectConnection);
    }
}

TCyclopediaProtocolMessageHandler::~TCyclopediaProtocolMessageHandler() = default;

// Keeps the pointer for this handler only; the map storage has its own setter and is not updated
// from here.
void TCyclopediaProtocolMessageHandler::setCyclopediaMapStaticDataStorage(
    std::shared_ptr<TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage)
{
    m_pCyclopediaMapStaticDataStorage = std::move(pCyclopediaMapStaticDataStorage);
}

// Without a map storage the message is dropped silently.
void TCyclopediaProtocolMessageHandler::handleCyclopediaMapMessage(
    const marok::protobuf::protocol::GameserverMessageCyclopediaMapData& Message)
{
    if (m_pCyclopediaMapStorage)
        applyCyclopediaMapData(*m_pCyclopediaMapStorage, Message);
}

// Only the reset_area_id field is filled, and it takes a sub-area id here. The method returns
// nothing: it ends once the signal is emitted.
void TCyclopediaProtocolMessageHandler::requestViewpointsForSubArea(quint16 SubAreaId)
{
    marok::protobuf::protocol::GameclientMessageCyclopediaMapAction message;
    message.set_reset_area_id(SubAreaId);
    Q_EMIT sendCyclopediaMapAction(message);
}

// Sends the area and the amount together in one action. An amount of 0 is not filtered out.
void TCyclopediaProtocolMessageHandler::requestAreaDonation(quint16 AreaId, quint64 Amount)
{
    // The parameter is 64 bits wide, but the request is limited to 32: 4294967295 is still sent,
    // while 4294967296 is refused. The check comes before the message is built, so a larger amount
    // is never cut down to a different, smaller donation.
    if (Amount > std::numeric_limits<quint32>::max()) {
        qWarning() << "An area donation of" << Amount << "gold does not fit the request; nothing is sent";
        return;
    }
    marok::protobuf::protocol::GameclientMessageCyclopediaMapAction message;
    message.set_donation_area_id(AreaId);
    message.set_donation_amount(Amount);
    Q_EMIT sendCyclopediaMapAction(message);
}

}  // namespace marok::cyclopedia
