#pragma once

#include <memory>

namespace marok::protocol {
class TProtocolMessageQueue;
}

namespace marok::friends {

class TFriendsProtocolMessageHandler;
class TFriendsStorage;

// The friends of one game session: the friend list, invitations and account search behind one
// storage, and its protocol message handler. The session runs each step inside its building
// operation of the same name; a step replaces what an earlier run built.
class TFriendsSessionPart
{
public:
    TFriendsSessionPart();
    ~TFriendsSessionPart();
    TFriendsSessionPart(const TFriendsSessionPart&) = delete;
    TFriendsSessionPart& operator=(const TFriendsSessionPart&) = delete;

    void createStorages();
    void createProtocolMessageHandlers();
    // Throws std::logic_error before the handlers exist.
    void connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue);
    // Throws std::logic_error before the senders exist.
    void connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue);

    std::shared_ptr<TFriendsStorage> getFriendsStorage() const { return m_pFriendsStorage; }
    std::shared_ptr<TFriendsProtocolMessageHandler> getFriendsProtocolMessageHandler() const
    {
        return m_pFriendsProtocolMessageHandler;
    }

    // A replacement made between a building step and the wiring that follows it is what the
    // wiring connects.
    void setFriendsProtocolMessageHandler(
        std::shared_ptr<TFriendsProtocolMessageHandler> pFriendsProtocolMessageHandler);

private:
    std::shared_ptr<TFriendsStorage> m_pFriendsStorage;
    std::shared_ptr<TFriendsProtocolMessageHandler> m_pFriendsProtocolMessageHandler;
};

}  // namespace marok::friends
