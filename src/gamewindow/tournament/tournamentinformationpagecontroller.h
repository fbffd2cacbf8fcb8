#pragma once

#include "gamewindow/framework/dialogtabpage.h"
#include "gamewindow/tournament/tournamentinformationwrappers.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QMetaObject>

#include <memory>
#include <optional>

namespace marok::game {
class TPremiumTimeStorage;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

// The tournament dialog's information page: the cycle, its phases and countdown, the ticket
// purchase and the rule, score and reward tables. The records reach the view as snapshots that
// each storage change replaces.
class TTournamentInformationPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QObject* purchaseData READ purchaseData NOTIFY purchaseDataChanged)
    Q_PROPERTY(QObject* phaseData READ phaseData NOTIFY phaseDataChanged)
    Q_PROPERTY(QObject* configurationData READ configurationData NOTIFY configurationDataChanged)
    Q_PROPERTY(int currentPlayerLevel READ currentPlayerLevel NOTIFY currentPlayerLevelChanged)
    Q_PROPERTY(bool isPremiumAccount READ isPremiumAccount NOTIFY premiumStateChanged)

public:
    enum EServerType {
        RegularServer = 1,
        RestrictedStoreServer = 2,
    };

    TTournamentInformationPageController();
    ~TTournamentInformationPageController() override;

    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);

    QObject* purchaseData() const { return m_pPurchaseData.get(); }
    QObject* phaseData() const { return m_pPhaseData.get(); }
    QObject* configurationData() const { return m_pConfigurationData.get(); }
    TTournamentInfoConfigurationDataWrapper* configuration() const { return m_pConfigurationData.get(); }
    int currentPlayerLevel() const;
    bool isPremiumAccount() const;

    // Seconds left in the current phase by the session's clock; never below 0.
    Q_INVOKABLE int calculateCurrentRemainingPhaseSeconds() const;
    Q_INVOKABLE void buyTicket(int ServerType);
    Q_INVOKABLE void configureTicket(int ServerType);
    Q_INVOKABLE void createTournamentCharacter();

public Q_SLOTS:
    // Asks the server for the whole tournament information.
    void showDialogTab() override;
    void hideDialogTab() override;

Q_SIGNALS:
    void tournamentCycleInformationChanged();
    void balanceChanged();
    void remainingPhaseSecondsChanged();
    void phaseDataChanged();
    void configurationDataChanged();
    void purchaseDataChanged();
    void currentPlayerLevelChanged();
    void premiumStateChanged();
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private Q_SLOTS:
    void onPhaseDataChanged();
    void onConfigurationDataChanged();
    void onPurchaseDataChanged();

private:
    // Replaces a snapshot: the view hears of the change before the old one goes, also when the
    // record is gone, so that it never reads a deleted object.
    template <typename TWrapper, typename TRecord>
    void replaceWrapper(std::unique_ptr<TWrapper>& pWrapper, const std::optional<TRecord>& record,
                        void (TTournamentInformationPageController::*changed)());

    ::shared::TQtConnectionManager m_sessionConnections;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_premiumConnection;
    std::unique_ptr<TTournamentInfoPurchaseDataWrapper> m_pPurchaseData;
    std::unique_ptr<TTournamentInfoPhaseDataWrapper> m_pPhaseData;
    std::unique_ptr<TTournamentInfoConfigurationDataWrapper> m_pConfigurationData;
};

}  // namespace marok::gamewindow
