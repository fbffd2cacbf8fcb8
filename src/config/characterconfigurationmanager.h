#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace marok::config {
class ICharacterConfigurationBase;
class TActionBarOptions;
class TSidebarOptions;
}  // namespace marok::config
namespace marok::creatures {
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
namespace marok::input {
class IGameAction;
}
namespace marok::questlog {
class TQuestLogStorage;
}
namespace marok::quickloot {
class TQuickLootBlackWhitelistStorage;
}
namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::config {

// The settings sections of one character, stored per character on disk. The quest log and the
// outfit dialog sections belong to the session, which reaches them itself.
class TCharacterConfigurationManager : public QObject
{
    Q_OBJECT

public:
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
    std::shared_ptr<TSidebarOptions> getSidebarOptions() const { return m_pSidebarOptions; }
    std::shared_ptr<TActionBarOptions> getActionBarOptions() const { return m_pActionBarOptions; }
    std::shared_ptr<marok::game::TStatusbarStorage> getStatusbarStorage() const { return m_pStatusbarStorage; }
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>
    getCyclopediaMapCharacterConfigurationStorage() const
    {
        return m_pCyclopediaMapCharacterConfigurationStorage;
    }

    using TTextMessageActionFactory = std::function<std::shared_ptr<marok::input::IGameAction>(const QString&)>;

    // The owner hands over the fourteen sections as their common interface, since this layer cannot
    // see the concrete classes; each takes its place by its key. Until all fourteen keys are there
    // the manager neither reads nor writes, and it makes no connections. What each section holds now
    // is kept as its defaults, applied before another character's files.
    void setSections(const std::vector<std::shared_ptr<ICharacterConfigurationBase>>& sections);
    // Builds the on-screen message for a failed directory (the action lives in a higher layer).
    void setTextMessageActionFactory(TTextMessageActionFactory factory);
    // Reads a creature's id; the creatures sit above this layer.
    using TCreatureIdReader = std::function<quint32(const marok::creatures::TCreature&)>;
    void setCreatureIdReader(TCreatureIdReader reader);

    // Writes the current character's settings; nothing while no character is loaded or nothing changed.
    virtual void saveConfiguration();
    virtual void loadConfigurationForCharacter(quint32 characterId);
    virtual bool isConfigurationLoaded() const;

public Q_SLOTS:
    // The live session's player creature has arrived: its character's settings apply from now on.
    virtual void onPlayerCreatureLoaded(std::weak_ptr<marok::creatures::TCreature> pPlayer);
    void onConfigurationChanged();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);
    void configurationLoadedForCharacter();
    void configurationChangedFromUserInput();

private:
    bool prepareCharacterDirectory(const QString& errorText);
    void loadSection(ICharacterConfigurationBase& section, const QJsonObject& defaults);
    // False when the file could not be written.
    bool saveSection(const ICharacterConfigurationBase& section);
    QString getSectionPath(const ICharacterConfigurationBase& section) const;

    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<marok::cyclopedia::TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<marok::cyclopedia::TItemTrackingStorage> m_pItemTrackingStorage;
    std::shared_ptr<marok::questlog::TQuestLogStorage> m_pQuestLogStorage;
    std::shared_ptr<marok::cyclopedia::TGainWasteStorage> m_pGainWasteStorage;
    std::shared_ptr<marok::cyclopedia::TImpactStorage> m_pImpactStorage;
    std::shared_ptr<marok::cyclopedia::TDamageInputStorage> m_pDamageInputStorage;
    std::shared_ptr<marok::cyclopedia::TProgressStorage> m_pProgressStorage;
    std::shared_ptr<marok::cyclopedia::THuntingSessionStorage> m_pHuntingSessionStorage;
    std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> m_pQuickLootBlackWhitelistStorage;
    std::shared_ptr<TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<TActionBarOptions> m_pActionBarOptions;
    std::shared_ptr<marok::game::TStatusbarStorage> m_pStatusbarStorage;
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>
        m_pCyclopediaMapCharacterConfigurationStorage;
    std::shared_ptr<marok::game::TOutfitDialogStorage> m_pOutfitDialogStorage;
    // In read and write order; empty until all fourteen are given.
    std::vector<std::shared_ptr<ICharacterConfigurationBase>> m_sections;
    std::vector<QJsonObject> m_sectionDefaults;
    TTextMessageActionFactory m_textMessageActionFactory;
    TCreatureIdReader m_creatureIdReader;
    quint32 m_characterId = 0;
    bool m_loaded = false;
    bool m_changed = false;
};

}  // namespace marok::config
