/*
 * Ties the per-character settings to the player creature of the session. The constructor hands the
 * file helper, sidebar and action bar options to the base and keeps the feature storages itself,
 * forwarding the game actions of two of them. When a player creature arrives, the current settings
 * are saved first, and the creature's own are loaded if its id differs from the current one. That
 * load needs the id reader, which has to be set beforehand.
 */
#include "game/characterconfigurationmanager.h"

#include "cyclopedia/impactstorage.h"
#include "cyclopedia/itemtrackingstorage.h"

namespace marok::config {

TCharacterConfigurationManager::TCharacterConfigurationManager(
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<marok::cyclopedia::TItemPriceStorage> pItemPriceStorage,
    std::shared_ptr<marok::cyclopedia::TItemTrackingStorage> pItemTrackingStorage,
    std::shared_ptr<marok::questlog::TQuestLogStorage> pQuestLogStorage,
    std::shared_ptr<marok::cyclopedia::TGainWasteStorage> pGainWasteStorage,
    std::shared_ptr<marok::cyclopedia::TImpactStorage> pImpactStorage,
    std::shared_ptr<marok::cyclopedia::TDamageInputStorage> pDamageInputStorage,
    std::shared_ptr<marok::cyclopedia::TProgressStorage> pProgressStorage,
    std::shared_ptr<marok::cyclopedia::THuntingSessionStorage> pHuntingSessionStorage,
    std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelistStorage,
    std::shared_ptr<TSidebarOptions> pSidebarOptions, std::shared_ptr<TActionBarOptions> pActionBarOptions,
    std::shared_ptr<marok::game::TStatusbarStorage> pStatusbarStorage,
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>
        pCyclopediaMapCharacterConfigurationStorage,
    std::shared_ptr<marok::game::TOutfitDialogStorage> pOutfitDialogStorage, QObject* pParent)
    : TCharacterConfigurationManagerBase(std::move(pFileSystemHelper), std::move(pSidebarOptions),
                                         std::move(pActionBarOptions), pParent)
    , m_pItemPriceStorage(std::move(pItemPriceStorage))
    , m_pItemTrackingStorage(std::move(pItemTrackingStorage))
    , m_pQuestLogStorage(std::move(pQuestLogStorage))
    , m_pGainWasteStorage(std::move(pGainWasteStorage))
    , m_pImpactStorage(std::move(pImpactStorage))
    , m_pDamageInputStorage(std::move(pDamageInputStorage))
    , m_pProgressStorage(std::move(pProgressStorage))
    , m_pHuntingSessionStorage(std::move(pHuntingSessionStorage))
    , m_pQuickLootBlackWhitelistStorage(std::move(pQuickLootBlackWhitelistStorage))
    , m_pStatusbarStorage(std::move(pStatusbarStorage))
    , m_pCyclopediaMapCharacterConfigurationStorage(std::move(pCyclopediaMapCharacterConfigurationStorage))
    , m_pOutfitDialogStorage(std::move(pOutfitDialogStorage))
{
    // The screenshots of the loot tracker and of the impact records take the road of the
    // manager's own game actions.
    if (m_pItemTrackingStorage) {
        // Both ends are QObjects, so Qt drops the connection when the storage or the manager is
        // destroyed.
        connect(m_pItemTrackingStorage.get(), &marok::cyclopedia::TItemTrackingStorage::publishGameAction, this,
                &TCharacterConfigurationManagerBase::publishGameAction);
    }
    if (m_pImpactStorage) {
        connect(m_pImpactStorage.get(), &marok::cyclopedia::TImpactStorage::publishGameAction, this,
                &TCharacterConfigurationManagerBase::publishGameAction);
    }
}

TCharacterConfigurationManager::~TCharacterConfigurationManager() = default;

// Replaces the reader; an empty one turns off the loading in onPlayerCreatureLoaded, while the
// saving there goes on.
void TCharacterConfigurationManager::setCreatureIdReader(TCreatureIdReader reader)
{
    m_creatureIdReader = std::move(reader);
}

void TCharacterConfigurationManager::onPlayerCreatureLoaded(std::weak_ptr<marok::creatures::TCreature> pPlayer)
{
    // Saved before the load below can put another character's settings in place, and also when the
    // creature is gone or no reader is set.
    saveConfiguration();
    // The locked pointer keeps the creature alive while the reader looks at it.
    const auto pCreature = pPlayer.lock();
    if (!pCreature || !m_creatureIdReader)
        return;
    const quint32 creatureId = m_creatureIdReader(*pCreature);
    // With character 7 current, a creature with id 7 leads to no load, while id 9 loads the
    // settings of 9.
    if (creatureId != getCharacterId())
        loadConfigurationForCharacter(creatureId);
}

}  // namespace marok::config
