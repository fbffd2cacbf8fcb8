#pragma once

#include "input/chatmodesource.h"

namespace marok::chat {

// Whether keys drive the character or go to the chat input: 0 off, 1 on, 2 on for one message
// while the mode is otherwise off.
class TChatModeManager : public marok::input::IChatModeSource
{
    Q_OBJECT

public:
    explicit TChatModeManager(QObject* pParent = nullptr);
    ~TChatModeManager() override;

    int getChatMode() const override { return m_chatMode; }
    // Announces only a real change.
    virtual void setChatMode(const int& chatMode);

private:
    int m_chatMode = 0;
};

}  // namespace marok::chat
