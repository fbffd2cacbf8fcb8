#pragma once

#include "gamewindow/sidebar/sidebarpanelcontrollerbase.h"

#include <memory>

namespace marok::game {
class IGameSession;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

// A fixed sidebar panel that hears the game actions the panels manager passes on, publishes its
// own and follows the primary session. Until a panel does more with them, it counts the actions
// it heard and keeps the type of the last one, and the session it follows.
class TGameActionPanelController : public TSidebarPanelControllerBase
{
    Q_OBJECT

public:
    static constexpr int NO_GAME_ACTION = -1;

    TGameActionPanelController();
    ~TGameActionPanelController() override;

    virtual void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    int lastHandledGameActionType() const { return m_lastHandledGameActionType; }
    int handledGameActionCount() const { return m_handledGameActionCount; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

protected:
    std::shared_ptr<game::IGameSession> m_pGameSession;

private:
    int m_lastHandledGameActionType = NO_GAME_ACTION;
    int m_handledGameActionCount = 0;
};

}  // namespace marok::gamewindow
