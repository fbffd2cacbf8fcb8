#pragma once

#include <QObject>

#include <memory>
#include <vector>

namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::config {
class TCharacterConfigurationManagerBase;
}
namespace marok::protocol {
class TGameActionContextHelper;
}
namespace marok::gameactions {
class IGameActionContext;
}
namespace marok::quickloot {
class TQuickLootBlackWhitelistStorage;
class TQuickLootStorage;
}  // namespace marok::quickloot
namespace marok::protobuf::protocol {
class GameclientMessageLootContainer;
class GameclientMessageQuickLoot;
class GameclientMessageQuickLootBlackWhitelist;
class GameserverMessageUpdateLootContainers;
}  // namespace marok::protobuf::protocol

namespace marok::quickloot {

// Keeps the loot containers in step with the server and sends the player's quick-loot requests
// and lists.
class TQuickLootProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TQuickLootProtocolMessageHandler(
        std::shared_ptr<TQuickLootStorage> pQuickLootStorage,
        std::shared_ptr<marok::config::TCharacterConfigurationManagerBase> pCharacterConfigurationManager,
        std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<marok::protocol::TGameActionContextHelper> pGameActionContextHelper,
        std::shared_ptr<TQuickLootBlackWhitelistStorage> pBlackWhitelistStorage = nullptr, QObject* pParent = nullptr);
    ~TQuickLootProtocolMessageHandler() override;

    std::shared_ptr<TQuickLootStorage> getQuickLootStorage() const { return m_pQuickLootStorage; }
    std::shared_ptr<marok::config::TCharacterConfigurationManagerBase> getCharacterConfigurationManager() const
    {
        return m_pCharacterConfigurationManager;
    }
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const
    {
        return m_pAppearanceInstanceFactory;
    }
    std::shared_ptr<marok::protocol::TGameActionContextHelper> getGameActionContextHelper() const
    {
        return m_pGameActionContextHelper;
    }

    using TContext = std::shared_ptr<marok::gameactions::IGameActionContext>;
    // Loots the object at the location; all corpses on a map field only when asked and the
    // location is a map field.
    virtual void sendQuickLootRequest(const TContext& pLocation, const TContext& pObject, bool allOnCoordinate);
    // Categories outside the protocol's throw std::runtime_error "EObjectCategory %1 couldn't be
    // converted".
    virtual void selectLootContainer(int category, const TContext& pLocation, const TContext& pObject);
    virtual void clearLootContainer(int category);
    virtual void openLootContainer(int category);
    virtual void setLootContainerFallback(bool useMainBackpack);
    // A list type other than 0 and 1 throws std::runtime_error "unhandled enum value".
    virtual void sendBlackWhitelist(int listType, const std::vector<quint16>& objectTypeIds);

public Q_SLOTS:
    // Server messages, as the session's queue passes them. An unknown category throws before
    // the storage changes.
    virtual void handleUpdateLootContainersMessage(
        const marok::protobuf::protocol::GameserverMessageUpdateLootContainers& Message);
    // Sends the selected list once the character's settings are loaded and after each change.
    void onQuickLootBlackWhitelistConfigurationChanged();

Q_SIGNALS:
    void sendQuickLoot(const marok::protobuf::protocol::GameclientMessageQuickLoot& Message);
    void sendLootContainer(const marok::protobuf::protocol::GameclientMessageLootContainer& Message);
    void sendQuickLootBlackWhitelist(
        const marok::protobuf::protocol::GameclientMessageQuickLootBlackWhitelist& Message);

private:
    std::shared_ptr<TQuickLootStorage> m_pQuickLootStorage;
    std::shared_ptr<marok::config::TCharacterConfigurationManagerBase> m_pCharacterConfigurationManager;
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<marok::protocol::TGameActionContextHelper> m_pGameActionContextHelper;
    std::shared_ptr<TQuickLootBlackWhitelistStorage> m_pBlackWhitelistStorage;
};

}  // namespace marok::quickloot
