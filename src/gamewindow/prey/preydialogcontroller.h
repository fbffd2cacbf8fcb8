#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/framework/featurepart.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QObject>
#include <QString>

#include <memory>

namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class IGameSession;
class TPlayerData;
}  // namespace marok::game
namespace marok::gameactions {
class IGameAction;
}
namespace marok::prey {
class TPreyHuntingTaskStorage;
class TPreyStorage;
}  // namespace marok::prey

namespace marok::gamewindow {

class IDialogTabPage;
class TPreyHuntingTasksPageController;
class TPreyPreyPageController;

// The prey dialog: its two tabs (the prey slots and the hunting tasks), the balances it asks for
// at every opening, and the server's prey messages, which show whether the dialog is open or not.
// It opens only for a character in the main world whose prey slots have all arrived.
class TPreyDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(EDialogTab activeTab READ activeTab NOTIFY activeTabChanged)
    Q_PROPERTY(QObject* preyPageController READ preyPageController CONSTANT)
    Q_PROPERTY(QObject* huntingTasksPageController READ huntingTasksPageController CONSTANT)
    Q_PROPERTY(int preyWildcards READ preyWildcards NOTIFY preyWildcardAmountChanged)
    Q_PROPERTY(int preyHuntingTaskTokens READ preyHuntingTaskTokens NOTIFY preyHuntingTaskTokensAmountChanged)

public:
    enum EDialogTab : int {
        NoTabInitialState = 0,
        PreyCreatures = 1,
        HuntingTasks = 2,
    };
    Q_ENUM(EDialogTab)

    // A hunting-task slot as the views see it.
    enum EHuntingTaskSlotState : int {
        Locked = 0,
        Exhausted = 1,
        SelectionGrid = 2,
        SelectionAll = 3,
        Running = 4,
        Finished = 5,
    };
    Q_ENUM(EHuntingTaskSlotState)

    static const QUrl DIALOG_URL;

    TPreyDialogController(std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine* pEngine,
                          QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TPreyDialogController() override;

    // The new primary session, possibly empty: closes the dialog and both message dialogs.
    void connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession);

    EDialogTab activeTab() const { return m_activeTab; }
    QObject* preyPageController() const;
    QObject* huntingTasksPageController() const;
    int preyWildcards() const;
    int preyHuntingTaskTokens() const;

    TPreyPreyPageController& preyPage() const { return *m_pPreyPage; }
    TPreyHuntingTasksPageController& huntingTasksPage() const { return *m_pHuntingTasksPage; }
    TMessageDialogController& refusalDialog() { return m_refusalDialog; }
    TMessageDialogController& serverMessageDialog() { return m_serverMessageDialog; }

    void createDialogItem() override;
    void closeDialog() override;

Q_SIGNALS:
    void activeTabChanged();
    void preyWildcardAmountChanged();
    void preyHuntingTaskTokensAmountChanged();
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    // Opens on an open-prey-dialog action with tab 0 or 1; ignores everything else.
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void showDialog(marok::gamewindow::TPreyDialogController::EDialogTab Tab);
    void closeButtonClicked();
    void getMorePreyWildcardsClicked();
    void requestClose();
    void requestTabSwitch(marok::gamewindow::TPreyDialogController::EDialogTab NewTab);
    void onRequestShowMessageDialog(const QString& Message);

private:
    using TDialogControllerBase::showDialog;

    IDialogTabPage* pageOf(EDialogTab tab) const;
    void switchTab(EDialogTab tab);

    ::shared::TQtConnectionManager m_pageConnections;
    ::shared::TQtConnectionManager m_sessionConnections;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    std::shared_ptr<prey::TPreyStorage> m_pPreyStorage;
    std::shared_ptr<prey::TPreyHuntingTaskStorage> m_pTaskStorage;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    TMessageDialogController m_refusalDialog;
    TMessageDialogController m_serverMessageDialog;
    std::unique_ptr<TPreyPreyPageController> m_pPreyPage;
    std::unique_ptr<TPreyHuntingTasksPageController> m_pHuntingTasksPage;
    EDialogTab m_activeTab = NoTabInitialState;
};

using TPreyPart = TControllerPart<TPreyDialogController>;

// The prey dialog publishes to the client's router and hears it: the button bar's, the hotkey's
// and the sidebar widget's open-prey-dialog actions open it.
std::unique_ptr<TPreyPart> createPreyPart(const TFeaturePartContext& context,
                                          std::shared_ptr<config::TClientOptions> pClientOptions);

}  // namespace marok::gamewindow
