/*
 * Builds the cyclopedia of a session and wires it up in steps that depend on each other. Storages
 * come first, then the handlers that receive them, then the connections to the message queue. Once
 * wired, server messages run from the queue's received… signals into the handlers, and the
 * handlers' send… signals run back into the queue. The steps share state through the member
 * pointers, so each one uses whatever those hold at that moment, including a replacement put in by
 * a setter.
 */
#include "cyclopedia/cyclopediasessionpart.h"

#include "creatures/creaturestorage.h"
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/bestiarytrackerstorage.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/housesstorage.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "cyclopedia/partyhuntstorage.h"
#include "cyclopedia/staticmonstertables.h"
#include "protocol/queuewiring.h"

namespace marok::cyclopedia {

using marok::protocol::connectReceiver;
using marok::protocol::connectSender;
using marok::protocol::requireBuilt;
using Q = marok::protocol::TProtocolMessageQueue;

TCyclopediaSessionPart::TCyclopediaSessionPart(TServices services)
    : m_services(std::move(services))
{
    // Tests m_services and not the parameter, which has just been moved from. With this default,
    // both handlers and getStaticMonsterTables() get a non-null pointer.
    if (!m_services.pStaticMonsterTables)
        m_services.pStaticMonsterTables = std::make_shared<TStaticMonsterTables>();
}

// Members are destroyed in reverse order of declaration, so the part lets go of the handlers
// before the storages.
TCyclopediaSessionPart::~TCyclopediaSessionPart() = default;

// A second run creates new, empty-handed instances, while handlers built earlier keep the old
// ones. connectStorages() and createProtocolMessageHandlers() therefore have to run again
// afterwards.
void TCyclopediaSessionPart::createStorages()
{
    m_pPartyHuntStorage = std::make_shared<TPartyHuntStorage>();
    m_pMonsterRaceStorage = std::make_shared<TMonsterRaceStorage>();
    m_pCyclopediaMapStorage = std::make_shared<TCyclopediaMapStorage>();
    m_pMonsterBonusEffectStorage = std::make_shared<TMonsterBonusEffectStorage>();
    // The list is passed without std::move, so the part still has it for a later run.
    m_pHousesStorage = std::make_shared<THousesStorage>(m_services.pClockService, m_services.staticHouses);
    m_pBestiaryTrackerStorage = std::make_shared<TBestiaryTrackerStorage>();
    // Passes the function on without calling it here.
    m_pCharacterInfoStorage = std::make_shared<TCharacterInfoStorage>(m_services.staticAchievements);
}

void TCyclopediaSessionPart::connectStorages(marok::creatures::TCreatureStorage& creatureStorage)
{
    // Needs createStorages() first. There is no requireBuilt() here: with a null receiver Qt
    // prints a warning and makes no connection. A second call on the same pair would connect
    // twice, and the slot would run twice for each player added.
    QObject::connect(&creatureStorage, &marok::creatures::TCreatureStorage::playerAdded, m_pCyclopediaMapStorage.get(),
                     &TCyclopediaMapStorage::onPlayerCreatureAddedToGameSession);
}

// The handler gets copies of the analysers' pointers. If the session later swaps an analyser
// storage, this step has to run again, or messages keep feeding the old one.
void TCyclopediaSessionPart::createProtocolMessageHandlers(const TAnalysers& analysers)
{
    m_pCyclopediaProtocolMessageHandler = std::make_shared<TCyclopediaProtocolMessageHandler>(
        m_services.pAppearanceInstanceFactory, m_services.pClockService, analysers.pItemTrackingStorage,
        analysers.pItemPriceStorage, analysers.pGainWasteStorage, analysers.pImpactStorage,
        analysers.pDamageInputStorage, analysers.pProgressStorage, analysers.pHuntingSessionStorage,
        m_pPartyHuntStorage, m_pMonsterRaceStorage, m_pMonsterBonusEffectStorage, m_pCyclopediaMapStorage,
        m_pCharacterInfoStorage, m_pHousesStorage, m_services.pAppearancesManager);
    // The tables are handed over anew for each handler. The map's static data, the object
    // catalogue and the house observer are not, so after a rebuild their owners have to set them
    // again.
    m_pCyclopediaProtocolMessageHandler->setStaticMonsterTables(m_services.pStaticMonsterTables);
    m_pBestiaryTrackerProtocolMessageHandler = std::make_shared<TBestiaryTrackerProtocolMessageHandler>(
        m_pBestiaryTrackerStorage, m_services.pStaticMonsterTables);
}

void TCyclopediaSessionPart::connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    {
        // Runs before the first connect, so without a cyclopedia handler the step throws with
        // nothing connected. The braces keep pReceiver and R local to this block.
        auto* pReceiver = requireBuilt(m_pCyclopediaProtocolMessageHandler, "m_pCyclopediaProtocolMessageHandler");
        using R = TCyclopediaProtocolMessageHandler;
        connectReceiver(pQueue, &Q::receivedKillTrackingMessage, pReceiver, &R::handleKillTrackingMessage);
        connectReceiver(pQueue, &Q::receivedImpactTrackingMessage, pReceiver, &R::handleImpactTrackingMessage);
        connectReceiver(pQueue, &Q::receivedMarketStatisticsMessage, pReceiver, &R::handleMarketStatisticsMessage);
        connectReceiver(pQueue, &Q::receivedItemLootedMessage, pReceiver, &R::handleItemLootedMessage);
        connectReceiver(pQueue, &Q::receivedItemWastedMessage, pReceiver, &R::handleItemWastedMessage);
        connectReceiver(pQueue, &Q::receivedMonsterCyclopediaMessage, pReceiver, &R::handleMonsterCyclopediaMessage);
        connectReceiver(pQueue, &Q::receivedMonsterCyclopediaMonstersMessage, pReceiver,
                        &R::handleMonsterCyclopediaMonstersMessage);
        connectReceiver(pQueue, &Q::receivedMonsterCyclopediaRaceMessage, pReceiver,
                        &R::handleMonsterCyclopediaRaceMessage);
        connectReceiver(pQueue, &Q::receivedMonsterCyclopediaNewDetailsMessage, pReceiver,
                        &R::handleMonsterCyclopediaNewDetailsMessage);
        connectReceiver(pQueue, &Q::receivedMonsterCyclopediaBonusEffectsMessage, pReceiver,
                        &R::handleMonsterCyclopediaBonusEffectsMessage);
        // Signal and slot names do not always match, as here. The pairs are member pointers, not
        // strings, so a misspelt name fails to compile.
        connectReceiver(pQueue, &Q::receivedCyclopediaMapDataMessage, pReceiver, &R::handleCyclopediaMapMessage);
        connectReceiver(pQueue, &Q::receivedCyclopediaCharacterInfoMessage, pReceiver,
                        &R::handleCyclopediaCharacterInfoMessage);
        connectReceiver(pQueue, &Q::receivedResourceBalanceMessage, pReceiver, &R::handleResourceBalanceMessage);
        connectReceiver(pQueue, &Q::receivedDeadMessage, pReceiver, &R::handleDeadMessage);
        connectReceiver(pQueue, &Q::receivedCyclopediaStaticHouseDataMessage, pReceiver,
                        &R::handleCyclopediaStaticHouseDataMessage);
        connectReceiver(pQueue, &Q::receivedCyclopediaCurrentHouseDataMessage, pReceiver,
                        &R::handleCyclopediaCurrentHouseDataMessage);
        connectReceiver(pQueue, &Q::receivedCyclopediaHouseActionResultMessage, pReceiver,
                        &R::handleCyclopediaHouseActionResulMessage);
        // Qt calls the directly connected slots of one signal in the order they were connected. If
        // another part listens to the same signal, the order of wiring decides which goes first.
        connectReceiver(pQueue, &Q::receivedLoginSuccessMessage, pReceiver, &R::handleLoginSuccessMessage);
        connectReceiver(pQueue, &Q::receivedPartyHuntAnalyserMessage, pReceiver, &R::handlePartyHuntAnalyserMessage);
        connectReceiver(pQueue, &Q::receivedXpChangedMessage, pReceiver, &R::handleXpChangedMessage);
    }
    // This handler is checked after the twenty connections above, so they are already in place if
    // the check throws.
    connectReceiver(pQueue, &Q::receivedBestiaryTrackerMessage,
                    requireBuilt(m_pBestiaryTrackerProtocolMessageHandler, "m_pBestiaryTrackerProtocolMessageHandler"),
                    &TBestiaryTrackerProtocolMessageHandler::handleBestiaryTrackerMessage);
}

void TCyclopediaSessionPart::connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    {
        // The roles are reversed here: the handler is the sender and the queue receives. Until
        // this step has run, requests emit their signals to nobody and the messages are lost.
        auto* pSender = requireBuilt(m_pCyclopediaProtocolMessageHandler, "m_pCyclopediaProtocolMessageHandler");
        using S = TCyclopediaProtocolMessageHandler;
        connectSender(pSender, &S::sendInspectObject, pQueue, &Q::sendInspectObject);
        connectSender(pSender, &S::sendMarketStatistics, pQueue, &Q::sendMarketStatistics);
        connectSender(pSender, &S::sendOpenMonsterCyclopedia, pQueue, &Q::sendOpenMonsterCyclopedia);
        connectSender(pSender, &S::sendOpenMonsterCyclopediaMonsters, pQueue, &Q::sendOpenMonsterCyclopediaMonsters);
        connectSender(pSender, &S::sendOpenMonsterCyclopediaRace, pQueue, &Q::sendOpenMonsterCyclopediaRace);
        connectSender(pSender, &S::sendMonsterBonusEffectAction, pQueue, &Q::sendMonsterBonusEffectAction);
        connectSender(pSender, &S::sendCyclopediaMapAction, pQueue, &Q::sendCyclopediaMapAction);
        connectSender(pSender, &S::sendOpenCyclopediaCharacterInfo, pQueue, &Q::sendOpenCyclopediaCharacterInfo);
        connectSender(pSender, &S::sendCyclopediaHouseAction, pQueue, &Q::sendCyclopediaHouseAction);
        connectSender(pSender, &S::sendPartyHuntAnalyser, pQueue, &Q::sendPartyHuntAnalyser);
    }
    connectSender(requireBuilt(m_pBestiaryTrackerProtocolMessageHandler, "m_pBestiaryTrackerProtocolMessageHandler"),
                  &TBestiaryTrackerProtocolMessageHandler::sendTrackBestiaryRace, pQueue, &Q::sendTrackBestiaryRace);
}

void TCyclopediaSessionPart::setCyclopediaMapStaticDataStorage(
    const std::shared_ptr<TCyclopediaMapStaticDataStorage>& pStaticData)
{
    // Whichever component exists gets the data; nothing is remembered for later. Called between
    // createStorages() and createProtocolMessageHandlers(), this reaches the map storage alone,
    // and the call has to be repeated once the handler exists.
    if (m_pCyclopediaMapStorage)
        m_pCyclopediaMapStorage->setCyclopediaMapStaticDataStorage(pStaticData);
    if (m_pCyclopediaProtocolMessageHandler)
        m_pCyclopediaProtocolMessageHandler->setCyclopediaMapStaticDataStorage(pStaticData);
}

void TCyclopediaSessionPart::setCyclopediaMapStorage(std::shared_ptr<TCyclopediaMapStorage> pStorage)
{
    // Exchanges the pointer and nothing else. Call it after createStorages(), which would
    // overwrite it, and before connectStorages() and createProtocolMessageHandlers(), which pass
    // it on.
    m_pCyclopediaMapStorage = std::move(pStorage);
}

void TCyclopediaSessionPart::setCyclopediaProtocolMessageHandler(
    std::shared_ptr<TCyclopediaProtocolMessageHandler> pHandler)
{
    // Belongs between createProtocolMessageHandlers() and the two queue steps. The replacement
    // does not receive the static monster tables from here, and an empty pointer makes both queue
    // steps throw.
    m_pCyclopediaProtocolMessageHandler = std::move(pHandler);
}

void TCyclopediaSessionPart::setBestiaryTrackerProtocolMessageHandler(
    std::shared_ptr<TBestiaryTrackerProtocolMessageHandler> pHandler)
{
    // The same window applies. An existing connection stays with the previous handler for as long
    // as that one lives.
    m_pBestiaryTrackerProtocolMessageHandler = std::move(pHandler);
}

}  // namespace marok::cyclopedia
