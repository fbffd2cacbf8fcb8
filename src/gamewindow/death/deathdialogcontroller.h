#pragma once

#include "game/gameprotocolmessagehandler.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "shared/connections/qtconnectionmanager.h"

#include <memory>

namespace marok::game {
class IGameSession;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

// Tells the player the character died and offers the ways on: enter the world again, open the
// store at the death-redemption offer once back in the world, or log out. The server's request
// shows the dialog on the fifth frame after it.
class TDeathDialogController : public TMessageDialogController
{
    Q_OBJECT

public:
    // Frames between the server's request and the dialog.
    static constexpr int OPENING_DELAY_FRAMES = 5;
    // The store's death-redemption offer.
    static constexpr int DEATH_REDEMPTION_OFFER = 11;

    TDeathDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TDeathDialogController() override;

    // The primary session, null between sessions; an open dialog closes with the old one.
    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    // Once per rendered frame.
    void tickOpeningDelay();

    bool isOpeningPending() const { return m_openingCountdown != -1; }
    bool isStoreRequested() const { return m_storeRequested; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    void showDeadMessage(marok::game::EDeathType DeathType, marok::game::TFairFightFactor FairFightFactor,
                         bool ApplicableForSubsequentBlessing);
    void onRequestOpenDeathDialog(marok::game::EDeathType DeathType, marok::game::TFairFightFactor FairFightFactor,
                                  bool ApplicableForSubsequentBlessing);
    void onLogoutRequested();
    void onButtonClicked(marok::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);

private:
    void onWorldEntered();

    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_connections;
    bool m_storeRequested = false;
    int m_openingCountdown = -1;
    game::EDeathType m_pendingDeathType = game::DeathTypeRegular;
    game::TFairFightFactor m_pendingFairFightFactor = 0;
    bool m_pendingSubsequentBlessing = false;
};

}  // namespace marok::gamewindow
