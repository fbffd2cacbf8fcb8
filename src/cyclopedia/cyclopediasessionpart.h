#pragma once

#include "cyclopedia/staticcontentinformation.h"

#include <functional>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
}
namespace marok::appearances {
class TAppearanceInstanceFactory;
class TAppearancesManager;
}  // namespace marok::appearances
namespace marok::creatures {
class TCreatureStorage;
}
namespace marok::protocol {
class TProtocolMessageQueue;
}

namespace marok::cyclopedia {

class TBestiaryTrackerProtocolMessageHandler;
class TBestiaryTrackerStorage;
class TCharacterInfoStorage;
class TCyclopediaMapStaticDataStorage;
class TCyclopediaMapStorage;
class TCyclopediaProtocolMessageHandler;
class TDamageInputStorage;
class TGainWasteStorage;
class THousesStorage;
class THuntingSessionStorage;
class TImpactStorage;
class TItemPriceStorage;
class TItemTrackingStorage;
class TMonsterBonusEffectStorage;
class TMonsterRaceStorage;
class TPartyHuntStorage;
class TProgressStorage;
class TStaticMonsterTables;

// The cyclopedia of one game session: the storages of the monster races and bonus effects, the
// cyclopedia map, the houses, the character info, the party hunt and the bestiary tracker, the
// cyclopedia's protocol message handler and the bestiary tracker's. The analysers' storages are
// per-character sections of the session's configuration and come in as arguments. The session
// runs each step inside its building operation of the same name; a step replaces what an
// earlier run built.
class TCyclopediaSessionPart
{
public:
    // The session's services; it keeps them for its whole life.
    struct TServices
    {
        std::shared_ptr<::shared::IClockService> pClockService;
        std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager;
        std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory;
        // Names and looks of the bestiary's races; empty tables when absent.
        std::shared_ptr<const TStaticMonsterTables> pStaticMonsterTables;
        // The houses storage's houses, ascending by house id.
        std::vector<TStaticHouseData> staticHouses;
        // The achievements the character information completes its achievements page from.
        std::function<const std::vector<TStaticAchievementData>&()> staticAchievements;
    };
    // The per-character analysers the cyclopedia handler feeds.
    struct TAnalysers
    {
        std::shared_ptr<TItemTrackingStorage> pItemTrackingStorage;
        std::shared_ptr<TItemPriceStorage> pItemPriceStorage;
        std::shared_ptr<TGainWasteStorage> pGainWasteStorage;
        std::shared_ptr<TImpactStorage> pImpactStorage;
        std::shared_ptr<TDamageInputStorage> pDamageInputStorage;
        std::shared_ptr<TProgressStorage> pProgressStorage;
        std::shared_ptr<THuntingSessionStorage> pHuntingSessionStorage;
    };

    explicit TCyclopediaSessionPart(TServices services);
    ~TCyclopediaSessionPart();
    TCyclopediaSessionPart(const TCyclopediaSessionPart&) = delete;
    TCyclopediaSessionPart& operator=(const TCyclopediaSessionPart&) = delete;

    void createStorages();
    // The cyclopedia map storage's share of the player creature's arrival.
    void connectStorages(marok::creatures::TCreatureStorage& creatureStorage);
    void createProtocolMessageHandlers(const TAnalysers& analysers);
    // The cyclopedia handler's and then the bestiary tracker's receivers. Throws
    // std::logic_error before they exist.
    void connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue);
    // Throws std::logic_error before the handlers exist.
    void connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue);

    // Components not built yet are skipped; an empty pointer detaches.
    void setCyclopediaMapStaticDataStorage(const std::shared_ptr<TCyclopediaMapStaticDataStorage>& pStaticData);

    std::shared_ptr<const TStaticMonsterTables> getStaticMonsterTables() const
    {
        return m_services.pStaticMonsterTables;
    }
    std::shared_ptr<TPartyHuntStorage> getPartyHuntStorage() const { return m_pPartyHuntStorage; }
    std::shared_ptr<TMonsterRaceStorage> getMonsterRaceStorage() const { return m_pMonsterRaceStorage; }
    std::shared_ptr<TCyclopediaMapStorage> getCyclopediaMapStorage() const { return m_pCyclopediaMapStorage; }
    std::shared_ptr<TMonsterBonusEffectStorage> getMonsterBonusEffectStorage() const
    {
        return m_pMonsterBonusEffectStorage;
    }
    std::shared_ptr<THousesStorage> getHousesStorage() const { return m_pHousesStorage; }
    std::shared_ptr<TBestiaryTrackerStorage> getBestiaryTrackerStorage() const { return m_pBestiaryTrackerStorage; }
    std::shared_ptr<TCharacterInfoStorage> getCharacterInfoStorage() const { return m_pCharacterInfoStorage; }
    std::shared_ptr<TCyclopediaProtocolMessageHandler> getCyclopediaProtocolMessageHandler() const
    {
        return m_pCyclopediaProtocolMessageHandler;
    }
    std::shared_ptr<TBestiaryTrackerProtocolMessageHandler> getBestiaryTrackerProtocolMessageHandler() const
    {
        return m_pBestiaryTrackerProtocolMessageHandler;
    }

    // A replacement made between a building step and the wiring that follows it is what the
    // wiring connects.
    void setCyclopediaMapStorage(std::shared_ptr<TCyclopediaMapStorage> pStorage);
    void setCyclopediaProtocolMessageHandler(std::shared_ptr<TCyclopediaProtocolMessageHandler> pHandler);
    void setBestiaryTrackerProtocolMessageHandler(std::shared_ptr<TBestiaryTrackerProtocolMessageHandler> pHandler);

private:
    TServices m_services;
    std::shared_ptr<TPartyHuntStorage> m_pPartyHuntStorage;
    std::shared_ptr<TMonsterRaceStorage> m_pMonsterRaceStorage;
    std::shared_ptr<TCyclopediaMapStorage> m_pCyclopediaMapStorage;
    std::shared_ptr<TMonsterBonusEffectStorage> m_pMonsterBonusEffectStorage;
    std::shared_ptr<THousesStorage> m_pHousesStorage;
    std::shared_ptr<TBestiaryTrackerStorage> m_pBestiaryTrackerStorage;
    std::shared_ptr<TCharacterInfoStorage> m_pCharacterInfoStorage;
    std::shared_ptr<TCyclopediaProtocolMessageHandler> m_pCyclopediaProtocolMessageHandler;
    std::shared_ptr<TBestiaryTrackerProtocolMessageHandler> m_pBestiaryTrackerProtocolMessageHandler;
};

}  // namespace marok::cyclopedia
