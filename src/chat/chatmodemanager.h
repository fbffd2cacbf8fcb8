#pragma once

#include "input/chatmodesource.h"
#include "input/gameaction.h"

#include <memory>

namespace marok::chat {

// Whether keys drive the character or go to the chat input: 0 off, 1 on, 2 on for one message
// while the mode is otherwise off. Toggling and the temporary mode join this class with the chat.
class TChatModeManager : public marok::input::IChatModeSource
{
    Q_OBJECT

public:
    explicit TChatModeManager(QObject* pParent = nullptr);
    ~TChatModeManager() override;

    int getChatMode() const override { return m_chatMode; }
    // Announces only a real change.
    virtual void setChatMode(const int& chatMode);

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);
    // The client's current session ended; the session itself is not needed here.
    void onCurrentGamesessionDisconnected();

private:
    int m_chatMode = 0;
};

}  // namespace marok::chat
