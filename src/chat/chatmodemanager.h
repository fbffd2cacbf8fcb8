#pragma once

#include "input/gameaction.h"

#include <QObject>

#include <memory>

namespace marok::chat {

// Whether the keyboard types into the chat or walks the character. The modes and their
// switching join this class with the chat; so far it stays in its first mode.
class TChatModeManager : public QObject
{
    Q_OBJECT

public:
    explicit TChatModeManager(QObject* pParent = nullptr);
    ~TChatModeManager() override;

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);
    // The client's current session ended; the session itself is not needed here.
    void onCurrentGamesessionDisconnected();
};

}  // namespace marok::chat
