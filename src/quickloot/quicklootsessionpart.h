#pragma once

#include <memory>

namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::config {
class TCharacterConfigurationManagerBase;
class TClientOptions;
}  // namespace marok::config
namespace marok::protocol {
class TProtocolMessageQueue;
}

namespace marok::quickloot {

class TQuickLootBlackWhitelistStorage;
class TQuickLootGameActionHandler;
class TQuickLootProtocolMessageHandler;
class TQuickLootStorage;

// The quick loot of one game session: its storage, protocol message handler and game-action handler.
// The black and white list is a per-character section of the session's configuration and comes in
// as an argument. The session runs each step inside its building operation of the same name; a step
// replaces what an earlier run built.
class TQuickLootSessionPart
{
public:
    TQuickLootSessionPart(std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
                          std::shared_ptr<marok::config::TClientOptions> pClientOptions);
    ~TQuickLootSessionPart();
    TQuickLootSessionPart(const TQuickLootSessionPart&) = delete;
    TQuickLootSessionPart& operator=(const TQuickLootSessionPart&) = delete;

    void createStorages();
    void createProtocolMessageHandlers(
        std::shared_ptr<marok::config::TCharacterConfigurationManagerBase> pCharacterConfiguration,
        std::shared_ptr<TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelist);
    void createGameActionHandlers(std::shared_ptr<TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelist);
    // Throws std::logic_error before the handlers exist.
    void connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue);
    // Throws std::logic_error before the senders exist.
    void connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue);

    std::shared_ptr<TQuickLootStorage> getQuickLootStorage() const { return m_pQuickLootStorage; }
    std::shared_ptr<TQuickLootProtocolMessageHandler> getQuickLootProtocolMessageHandler() const
    {
        return m_pQuickLootProtocolMessageHandler;
    }
    std::shared_ptr<TQuickLootGameActionHandler> getQuickLootGameActionHandler() const
    {
        return m_pQuickLootGameActionHandler;
    }

    // A replacement made between a building step and the wiring that follows it is what the
    // wiring connects.
    void setQuickLootProtocolMessageHandler(
        std::shared_ptr<TQuickLootProtocolMessageHandler> pQuickLootProtocolMessageHandler);
    void setQuickLootGameActionHandler(std::shared_ptr<TQuickLootGameActionHandler> pQuickLootGameActionHandler);

private:
    const std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    const std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<TQuickLootStorage> m_pQuickLootStorage;
    std::shared_ptr<TQuickLootProtocolMessageHandler> m_pQuickLootProtocolMessageHandler;
    std::shared_ptr<TQuickLootGameActionHandler> m_pQuickLootGameActionHandler;
};

}  // namespace marok::quickloot
