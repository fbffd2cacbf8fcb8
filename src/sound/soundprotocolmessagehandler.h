/*
 * Declares the slot object that takes the server's sound triggers and hands them to a shared sound
 * controller. The message type is only forward declared, so users of this header do not pull in
 * the generated protobuf code.
 */
#pragma once

#include <QObject>

#include <memory>

namespace marok::sound {
class TSoundController;
}
namespace marok::protobuf::protocol {
class GameserverMessageSoundTrigger;
}

namespace marok::sound {

// Plays the sounds the server triggers.
class TSoundProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TSoundProtocolMessageHandler(std::shared_ptr<TSoundController> pSoundController,
                                          QObject* pParent = nullptr);
    ~TSoundProtocolMessageHandler() override;

    std::shared_ptr<TSoundController> getSoundController() const { return m_pSoundController; }

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleSoundTriggerMessage(const marok::protobuf::protocol::GameserverMessageSoundTrigger& Message);

private:
    // Shared, so the controller lives at least as long as this handler; when null, messages have
    // no effect.
    std::shared_ptr<TSoundController> m_pSoundController;
};

}  // namespace marok::sound
