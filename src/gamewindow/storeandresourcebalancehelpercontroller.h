#pragma once

#include <QObject>

#include <memory>

namespace marok::game {
class IGameSession;
}

namespace marok::gamewindow {

// Lets QML show the player's store coins and resource balances (root-context property
// "storeAndResourceBalanceHelper"). The balances join this class when the store dialogs are
// built.
class TStoreAndResourceBalanceHelperController : public QObject
{
    Q_OBJECT

public:
    explicit TStoreAndResourceBalanceHelperController(QObject* pParent = nullptr);
    ~TStoreAndResourceBalanceHelperController() override;

    // The primary session whose balances are shown; empty between sessions.
    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession);
    std::shared_ptr<marok::game::IGameSession> getGameSession() const { return m_pGameSession; }

private:
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
};

}  // namespace marok::gamewindow
