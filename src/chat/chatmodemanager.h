#pragma once

#include "gameactions/gameaction.h"
#include "input/chatmodesource.h"

#include <memory>

namespace marok::gameactions {
class TGameActionSwitchChatMode;
}

namespace marok::input {
}

namespace marok::chat {

// Whether keys drive the character or go to the chat input: 0 off, 1 on, 2 on for one message
// while the mode is otherwise off. Application-wide; only the temporary mode ends with a session.
class TChatModeManager : public marok::input::IChatModeSource
{
    Q_OBJECT

public:
    static constexpr int CHAT_MODE_OFF = 0;
    static constexpr int CHAT_MODE_ON = 1;
    static constexpr int CHAT_MODE_TEMPORARILY_ON = 2;

    explicit TChatModeManager(QObject* pParent = nullptr);
    ~TChatModeManager() override;

    int getChatMode() const override { return m_chatMode; }
    // Announces only a real change.
    virtual void setChatMode(const int& chatMode);
    virtual void toggleChatMode();
    virtual void endTemporaryChatMode();
    virtual void turnChatModeOnIfOff();
    // The temporary mode only opens while the mode is off; a target outside 0..2 changes nothing.
    virtual void switchChatMode(std::shared_ptr<marok::gameactions::TGameActionSwitchChatMode> pGameAction);

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // The client's current session ended; the session itself is not needed here.
    void onCurrentGamesessionDisconnected();

private:
    int m_chatMode = CHAT_MODE_OFF;
};

}  // namespace marok::chat
