#pragma once

#include <memory>

namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::container {
class TObjectAppearanceInstanceInfoStorage;
}
namespace marok::game {
class IPlayerProgressProvider;
}
namespace marok::protocol {
class TProtocolMessageQueue;
}

namespace marok::dailyreward {

class TDailyRewardGameActionHandler;
class TDailyRewardProtocolMessageHandler;
class TDailyRewardStorage;

// The daily rewards of one game session: their storage, protocol message handler and game-action
// handler. The session runs each step inside its building operation of the same name; a step
// replaces what an earlier run built.
class TDailyRewardSessionPart
{
public:
    explicit TDailyRewardSessionPart(
        std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory);
    ~TDailyRewardSessionPart();
    TDailyRewardSessionPart(const TDailyRewardSessionPart&) = delete;
    TDailyRewardSessionPart& operator=(const TDailyRewardSessionPart&) = delete;

    void createStorages();
    // The rewards name their objects through the containers' object infos.
    void createProtocolMessageHandlers(
        std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage> pObjectInfos);
    void createGameActionHandlers(std::shared_ptr<marok::game::IPlayerProgressProvider> pPlayerData);
    // Throws std::logic_error before the handlers exist.
    void connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue);
    // Throws std::logic_error before the senders exist.
    void connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue);

    std::shared_ptr<TDailyRewardStorage> getDailyRewardStorage() const { return m_pDailyRewardStorage; }
    std::shared_ptr<TDailyRewardProtocolMessageHandler> getDailyRewardProtocolMessageHandler() const
    {
        return m_pDailyRewardProtocolMessageHandler;
    }
    std::shared_ptr<TDailyRewardGameActionHandler> getDailyRewardGameActionHandler() const
    {
        return m_pDailyRewardGameActionHandler;
    }

    // A replacement made between a building step and the wiring that follows it is what the
    // wiring connects.
    void setDailyRewardStorage(std::shared_ptr<TDailyRewardStorage> pDailyRewardStorage);
    void setDailyRewardProtocolMessageHandler(
        std::shared_ptr<TDailyRewardProtocolMessageHandler> pDailyRewardProtocolMessageHandler);
    void setDailyRewardGameActionHandler(std::shared_ptr<TDailyRewardGameActionHandler> pDailyRewardGameActionHandler);

private:
    const std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<TDailyRewardStorage> m_pDailyRewardStorage;
    std::shared_ptr<TDailyRewardProtocolMessageHandler> m_pDailyRewardProtocolMessageHandler;
    std::shared_ptr<TDailyRewardGameActionHandler> m_pDailyRewardGameActionHandler;
};

}  // namespace marok::dailyreward
