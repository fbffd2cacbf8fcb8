#include "cyclopedia/cyclopediaprotocolmessagehandler.h"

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
{
}

TCyclopediaProtocolMessageHandler::~TCyclopediaProtocolMessageHandler() = default;

void TCyclopediaProtocolMessageHandler::setCyclopediaMapStaticDataStorage(
    std::shared_ptr<TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage)
{
    m_pCyclopediaMapStaticDataStorage = std::move(pCyclopediaMapStaticDataStorage);
}

void TCyclopediaProtocolMessageHandler::handleKillTrackingMessage(
    const marok::protobuf::protocol::GameserverMessageKillTracking&)
{
}

void TCyclopediaProtocolMessageHandler::handleImpactTrackingMessage(
    const marok::protobuf::protocol::GameserverMessageImpactTracking&)
{
}

void TCyclopediaProtocolMessageHandler::handleMarketStatisticsMessage(
    const marok::protobuf::protocol::GameserverMessageMarketStatistics&)
{
}

void TCyclopediaProtocolMessageHandler::handleItemLootedMessage(
    const marok::protobuf::protocol::GameserverMessageItemLooted&)
{
}

void TCyclopediaProtocolMessageHandler::handleItemWastedMessage(
    const marok::protobuf::protocol::GameserverMessageItemWasted&)
{
}

void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaMessage(
    const marok::protobuf::protocol::GameserverMessageMonsterCyclopedia&)
{
}

void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaMonstersMessage(
    const marok::protobuf::protocol::GameserverMessageMonsterCyclopediaMonsters&)
{
}

void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaRaceMessage(
    const marok::protobuf::protocol::GameserverMessageMonsterCyclopediaRace&)
{
}

void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaNewDetailsMessage(
    const marok::protobuf::protocol::GameserverMessageMonsterCyclopediaNewDetails&)
{
}

void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaBonusEffectsMessage(
    const marok::protobuf::protocol::GameserverMessageMonsterCyclopediaBonusEffects&)
{
}

void TCyclopediaProtocolMessageHandler::handleCyclopediaMapMessage(
    const marok::protobuf::protocol::GameserverMessageCyclopediaMapData&)
{
}

void TCyclopediaProtocolMessageHandler::handleCyclopediaCharacterInfoMessage(
    const marok::protobuf::protocol::GameserverMessageCyclopediaCharacterInfo&)
{
}

void TCyclopediaProtocolMessageHandler::handleResourceBalanceMessage(
    const marok::protobuf::protocol::GameserverMessageResourceBalance&)
{
}

void TCyclopediaProtocolMessageHandler::handleDeadMessage(const marok::protobuf::protocol::GameserverMessageDead&) { }

void TCyclopediaProtocolMessageHandler::handleCyclopediaStaticHouseDataMessage(
    const marok::protobuf::protocol::GameserverMessageCyclopediaStaticHouseData&)
{
}

void TCyclopediaProtocolMessageHandler::handleCyclopediaCurrentHouseDataMessage(
    const marok::protobuf::protocol::GameserverMessageCyclopediaCurrentHouseData&)
{
}

void TCyclopediaProtocolMessageHandler::handleCyclopediaHouseActionResulMessage(
    const marok::protobuf::protocol::GameserverMessageCyclopediaHouseActionResult&)
{
}

void TCyclopediaProtocolMessageHandler::handleLoginSuccessMessage(
    const marok::protobuf::protocol::GameserverMessageLoginSuccess&)
{
}

void TCyclopediaProtocolMessageHandler::handlePartyHuntAnalyserMessage(
    const marok::protobuf::protocol::GameserverMessagePartyHuntAnalyser&)
{
}

void TCyclopediaProtocolMessageHandler::handleXpChangedMessage(
    const marok::protobuf::protocol::GameserverMessageXpChanged&)
{
}

}  // namespace marok::cyclopedia
