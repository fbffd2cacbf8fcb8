#pragma once

#include "gameactions/gameaction.h"
#include "sound/isoundhelper.h"
#include "sound/numericsounds.h"
#include "sound/soundtriggerdata.h"

#include <QObject>

#include <memory>

namespace marok::qmlcomponents {

// Plays the sounds of the user interface: QML asks it, the chat through the sound helper
// interface it installs when it is made, and it publishes the sound as a game action for the
// sound controller.
class TSoundHelperService
    : public QObject
    , public marok::sound::ISoundHelper
{
    Q_OBJECT

public:
    // Numeric sounds of the sound catalogue.
    enum ESound : int {
        SCREENSHOT = 2773,
        BUTTON_PRESS = 2774,
        BUTTON_RELEASE = 2775,
        STORE_ANIMATION_RATTLING = 2780,
        STORE_ANIMATION_BUY = 2781,
        CHAT_MESSAGE_ARRIVED = marok::sound::CHAT_MESSAGE_ARRIVED,
        PRIVATE_MESSAGE_IN_LOCAL_CHAT = marok::sound::PRIVATE_MESSAGE_IN_LOCAL_CHAT,
        SEND_CHAT_MESSAGE = 2784,
        OPEN_DIALOG_OR_WIDGET = 2785,
        VIP_LIST_LOGOUT = 2806,
        VIP_LIST_LOGIN = 2807,
    };
    Q_ENUM(ESound)

    ~TSoundHelperService() override;

    // The process-wide service, made and installed as the sound helper on first use; GUI
    // thread only.
    static std::shared_ptr<TSoundHelperService> instance();
    // The process-wide service publishes the sound.
    static void playSound(int soundId);
    // QML's way: the process-wide service publishes the interface sound.
    Q_INVOKABLE void playSound(marok::qmlcomponents::TSoundHelperService::ESound Sound);
    // Publishes a numeric sound as a sound-trigger action. The action carries the sound's id and
    // source; its context has no place there yet. A game-window state has no caller yet and
    // publishes nothing.
    Q_INVOKABLE void playSound(const marok::sound::TSoundTriggerData& sound);

    void playSoundById(int soundId) override;
    void playSoundTrigger(const marok::sound::TSoundTriggerData& sound) override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    TSoundHelperService();
};

}  // namespace marok::qmlcomponents
