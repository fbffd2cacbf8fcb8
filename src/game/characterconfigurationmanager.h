/*
 * Declares an object through which the feature storages of the session's character are reached.
 * They come in through the constructor, stay the same for the manager's whole life and are handed
 * out as shared pointers. The base class gets the file helper and the sidebar and action bar
 * options. onPlayerCreatureLoaded is the event that switches characters, and it depends on the
 * function given to setCreatureIdReader.
 */
#pragma once

#include "config/characterconfigurationmanagerbase.h"

#include <functional>
#include <memory>

namespace marok::creatures {
// Forward declarations are enough here: the shared and weak pointers and the reference in the
// reader's signature allow incomplete types. Code that uses a storage has to include its header
// itself.
class TCreature;
}
namespace marok::cyclopedia {
class TCyclopediaMapCharacterConfigurationStorage;
class TDamageInputStorage;
class TGainWasteStorage;
class THuntingSessionStorage;
class TImpactStorage;
class TItemPriceStorage;
class TItemTrackingStorage;
class TProgressStorage;
}  // namespace marok::cyclopedia
namespace marok::game {
class TOutfitDialogStorage;
class TStatusbarStorage;
}  // namespace marok::game
namespace marok::questlog {
class TQuestLogStorage;
}
namespace marok::quickloot {
class TQuickLootBlackWhitelistStorage;
}

namespace marok::config {

// The settings sections of one character, stored per character on disk, with the typed sections
// the session reaches through it. It stands with the session, above the features whose sections
// it holds; the reading and writing below it is the configuration's own. The quest log and the
// outfit dialog sections belong to the session, which reaches them itself.
class TCharacterConfigurationManager : public TCharacterConfigurationManagerBase
{
    Q_OBJECT

public:
    // The manager takes a share in each storage, so the caller may let go of its own pointers
    // afterwards. A null item tracking or impact storage only leaves out its connection for game
    // actions, and its getter then returns null.
    TCharacterConfigurationManager(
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
        std::shared_ptr<marok::game::TOutfitDialogStorage> pOutfitDialogStorage, QObject* pParent = nullptr);
    ~TCharacterConfigurationManager() override;

    // The getters return a copy of the shared pointer, so a caller that keeps it can outlive the
    // manager and still use the storage.
    std::shared_ptr<marok::cyclopedia::TItemPriceStorage> getItemPriceStorage() const { return m_pItemPriceStorage; }
    std::shared_ptr<marok::cyclopedia::TItemTrackingStorage> getItemTrackingStorage() const
    {
        return m_pItemTrackingStorage;
    }
    std::shared_ptr<marok::cyclopedia::TGainWasteStorage> getGainWasteStorage() const { return m_pGainWasteStorage; }
    std::shared_ptr<marok::cyclopedia::TImpactStorage> getImpactStorage() const { return m_pImpactStorage; }
    std::shared_ptr<marok::cyclopedia::TDamageInputStorage> getDamageInputStorage() const
    {
        return m_pDamageInputStorage;
    }
    std::shared_ptr<marok::cyclopedia::TProgressStorage> getProgressStorage() const { return m_pProgressStorage; }
    std::shared_ptr<marok::cyclopedia::THuntingSessionStorage> getHuntingSessionStorage() const
    {
        return m_pHuntingSessionStorage;
    }
    std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> getQuickLootBlackWhitelistStorage() const
    {
        return m_pQuickLootBlackWhitelistStorage;
    }
    std::shared_ptr<marok::game::TStatusbarStorage> getStatusbarStorage() const { return m_pStatusbarStorage; }
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>
    getCyclopediaMapCharacterConfigurationStorage() const
    {
        return m_pCyclopediaMapCharacterConfigurationStorage;
    }

    // Reads a creature's id (the session knows how).
    using TCreatureIdReader = std::function<quint32(const marok::creatures::TCreature&)>;
    // Has to be called before the first onPlayerCreatureLoaded, because a creature that arrives
    // without a reader has its settings left unloaded. The id it returns is compared with
    // getCharacterId and passed to loadConfigurationForCharacter, so it must be the one the
    // settings are kept under.
    void setCreatureIdReader(TCreatureIdReader reader);

public Q_SLOTS:
    // The live session's player creature has arrived: its character's settings apply from now on.
    virtual void onPlayerCreatureLoaded(std::weak_ptr<marok::creatures::TCreature> pPlayer);

private:
    // Set once in the constructor and not replaced later, so a pointer taken from a getter stays
    // the one in use.
    std::shared_ptr<marok::cyclopedia::TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<marok::cyclopedia::TItemTrackingStorage> m_pItemTrackingStorage;
    // No getter hands this one out; the manager's share keeps it alive at least as long as the
    // manager.
    std::shared_ptr<marok::questlog::TQuestLogStorage> m_pQuestLogStorage;
    std::shared_ptr<marok::cyclopedia::TGainWasteStorage> m_pGainWasteStorage;
    std::shared_ptr<marok::cyclopedia::TImpactStorage> m_pImpactStorage;
    std::shared_ptr<marok::cyclopedia::TDamageInputStorage> m_pDamageInputStorage;
    std::shared_ptr<marok::cyclopedia::TProgressStorage> m_pProgressStorage;
    std::shared_ptr<marok::cyclopedia::THuntingSessionStorage> m_pHuntingSessionStorage;
    std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> m_pQuickLootBlackWhitelistStorage;
    std::shared_ptr<marok::game::TStatusbarStorage> m_pStatusbarStorage;
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>
        m_pCyclopediaMapCharacterConfigurationStorage;
    // Held without a getter, like the quest log storage.
    std::shared_ptr<marok::game::TOutfitDialogStorage> m_pOutfitDialogStorage;
    // Empty until setCreatureIdReader is called, and tested before the call, since calling an
    // empty std::function throws.
    TCreatureIdReader m_creatureIdReader;
};

}  // namespace marok::config
