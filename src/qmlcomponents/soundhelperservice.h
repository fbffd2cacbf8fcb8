#pragma once

#include "input/gameaction.h"
#include "sound/soundtriggerdata.h"

#include <QObject>

#include <memory>

namespace marok::qmlcomponents {

// Plays the sounds of the user interface: QML and the chat ask it, and it publishes the sound as
// a game action for the sound controller. The plain sound-id form plays nothing until the
// interface's sound output exists.
class TSoundHelperService : public QObject
{
    Q_OBJECT

public:
    // Numeric sounds of the sound catalogue.
    enum ESound : int {
        CHAT_MESSAGE_ARRIVED = 2782,
        PRIVATE_MESSAGE_IN_LOCAL_CHAT = 2783,
    };
    Q_ENUM(ESound)

    ~TSoundHelperService() override;

    // The process-wide service, made on first use; GUI thread only.
    static std::shared_ptr<TSoundHelperService> instance();
    static void playSound(int soundId);
    // Publishes a numeric sound as a sound-trigger action. The action carries the sound's id and
    // source; its context has no place there yet. A game-window state has no caller yet and
    // publishes nothing.
    void playSound(const marok::sound::TSoundTriggerData& sound);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

private:
    TSoundHelperService();
};

}  // namespace marok::qmlcomponents
