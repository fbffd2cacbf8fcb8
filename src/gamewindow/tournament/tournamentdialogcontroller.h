/*
 * Declares the controller behind the QML tournament dialog, and the feature part that owns it
 * together with the ticket configuration dialog. The view reads the page controllers, the current
 * tab and the balances as properties and calls back through requestClose and requestTabSwitch. A
 * game session reaches both classes through connectToGameSession, and game actions come in through
 * handleGameAction and go out through publishGameAction. The page classes are only
 * forward-declared here, so code that uses their members has to include their headers.
 */
#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/framework/featurepart.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QMetaObject>

#include <memory>

namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class IGameSession;
class TPremiumTimeStorage;
}  // namespace marok::game
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

class IDialogTabPage;
class TTournamentCharacterPageController;
class TTournamentInformationPageController;
class TTournamentLeaderboardPageController;
class TTournamentTicketConfigurationDialogController;

// The tournament dialog: the information, leaderboard and characters pages, the four balances
// it asks for at every opening, and the server's tournament messages. Once per opening it moves
// to the leaderboard when the tournament starts running.
class TTournamentDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(DialogTab dialogTab READ dialogTab NOTIFY dialogTabChanged)
    Q_PROPERTY(QObject* informationController READ informationController CONSTANT)
    Q_PROPERTY(QObject* leaderboardController READ leaderboardController CONSTANT)
    Q_PROPERTY(QObject* characterController READ characterController CONSTANT)
    Q_PROPERTY(quint64 goldBalance READ goldBalance NOTIFY balanceChanged)
    Q_PROPERTY(int marokCoinBalance READ marokCoinBalance NOTIFY balanceChanged)
    Q_PROPERTY(int tournamentCoinBalance READ tournamentCoinBalance NOTIFY balanceChanged)
    Q_PROPERTY(int tournamentTicketVouchers READ tournamentTicketVouchers NOTIFY balanceChanged)

public:
    // Q_ENUM makes these names and numbers known to QML. The page number in the open-dialog action
    // is a different numbering: page 1 there is the leaderboard, while 1 here is the information
    // page.
    enum DialogTab : int {
        NoTabInitialState = 0,
        Information = 1,
        Leaderboard = 2,
        Characters = 3,
    };
    Q_ENUM(DialogTab)

    static const QUrl DIALOG_URL;

    TTournamentDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                                QObject* pParent = nullptr);
    // Defined out of line because unique_ptr can delete the pages only where their classes are
    // complete.
    ~TTournamentDialogController() override;

    // The new primary session, possibly empty: closes the dialog and hands it to the pages.
    void connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession);
    void setPremiumTimeStorage(std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);

    DialogTab dialogTab() const { return m_dialogTab; }
    // The three page getters back CONSTANT properties, which have no change signal, so the page
    // objects must stay the same while the dialog lives. They cannot be defined here, since the
    // conversion to QObject* needs the full page class.
    QObject* informationController() const;
    QObject* leaderboardController() const;
    QObject* characterController() const;
    quint64 goldBalance() const;
    int marokCoinBalance() const;
    int tournamentCoinBalance() const;
    int tournamentTicketVouchers() const;

    // Dereferences without a check, so the page must exist. The reference is good for as long as
    // the controller keeps that page.
    TTournamentInformationPageController& informationPage() const { return *m_pInformationPage; }
    TTournamentLeaderboardPageController& leaderboardPage() const { return *m_pLeaderboardPage; }
    TTournamentCharacterPageController& characterPage() const { return *m_pCharacterPage; }
    TMessageDialogController& messageDialog() { return m_messageDialog; }

    void createDialogItem() override;
    void onDialogBecomesVisible() override;

    Q_INVOKABLE void requestClose();
    // The enum is spelled with its full scope because moc records parameter types as written, and
    // the meta-object system has to find the type by that name.
    Q_INVOKABLE void requestTabSwitch(marok::gamewindow::TTournamentDialogController::DialogTab NewTab);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void dialogTabChanged();
    // Shared by the four balance properties: one emission makes the bindings read gold, both coins
    // and the vouchers again.
    void balanceChanged();

public Q_SLOTS:
    // This overload hides the base class's showDialog by name. The private using-declaration
    // further down brings the base version back for use inside the class, while callers of this
    // type have to name a tab.
    void showDialog(marok::gamewindow::TTournamentDialogController::DialogTab Tab);
    void closeDialog() override;
    // Opens on an open-tournament-dialog action: page 1 on the leaderboard, anything else on
    // the information.
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void onPhaseDataChanged();
    void onRequestShowTournamentMessage(const QString& MessageText);
    void onTournamentMessageDialogOkay();
    void onOpenNewsButtonClicked();

private:
    using TDialogControllerBase::showDialog;

    IDialogTabPage* pageOf(DialogTab tab) const;
    void switchTab(DialogTab tab);

    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_ownConnections;
    ::shared::TQtConnectionManager m_sessionConnections;
    std::unique_ptr<TTournamentInformationPageController> m_pInformationPage;
    std::unique_ptr<TTournamentLeaderboardPageController> m_pLeaderboardPage;
    std::unique_ptr<TTournamentCharacterPageController> m_pCharacterPage;
    TMessageDialogController m_messageDialog;
    DialogTab m_dialogTab = NoTabInitialState;
    bool m_switchedToLeaderboard = false;
    // A separate handle, so this one connection can be cut without touching those in the two
    // managers.
    QMetaObject::Connection m_phaseConnection;
};

// The tournament's two dialogs: the tournament dialog and the ticket configuration, both on the
// client's router.
class TTournamentPart : public IFeaturePart
{
public:
    TTournamentPart(const TFeaturePartContext& context, std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);
    ~TTournamentPart() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;

    TTournamentDialogController& dialog() const { return *m_pDialog; }
    TTournamentTicketConfigurationDialogController& ticketDialog() const { return *m_pTicketDialog; }

private:
    // Destroyed after the ticket dialog, as members go in reverse order of declaration.
    std::unique_ptr<TTournamentDialogController> m_pDialog;
    std::unique_ptr<TTournamentTicketConfigurationDialogController> m_pTicketDialog;
};

// The caller owns the part, and through it both dialogs.
std::unique_ptr<TTournamentPart> createTournamentPart(
    const TFeaturePartContext& context, std::shared_ptr<marok::config::TClientOptions> pClientOptions,
    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);

}  // namespace marok::gamewindow
