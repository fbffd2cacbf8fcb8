#pragma once

#include <QObject>

#include <memory>

namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::config {
class TCharacterConfigurationManagerBase;
}
namespace marok::protocol {
class TGameActionContextHelper;
}
namespace marok::quickloot {
class TQuickLootStorage;
}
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
        QObject* pParent = nullptr);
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

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleUpdateLootContainersMessage(
        const marok::protobuf::protocol::GameserverMessageUpdateLootContainers& Message);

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
};

}  // namespace marok::quickloot
