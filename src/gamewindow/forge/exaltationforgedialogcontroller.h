#pragma once

#include "gamewindow/forge/exaltationresultdialogcontroller.h"
#include "gamewindow/forge/forgepagesupport.h"
#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/framework/featurepart.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"

#include <QUrl>

#include <memory>

namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class IGameSession;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

class IDialogTabPage;

// The exaltation forge: fusion, transfer, conversion and history, one page each under a tab bar.
// The button bar and the hotkey open it read-only on the history (the pages show what things
// cost, the view disables the actions); the server opens it interactive on the fusion when the
// player stands at the forge. Exactly one page is active while the dialog is open, none while it
// is closed. The dialog also shows the forge's results and the server's forge messages.
class TExaltationForgeDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(EDialogTab dialogTab READ dialogTab NOTIFY dialogTabChanged)
    Q_PROPERTY(QObject* fusionController READ fusionController CONSTANT)
    Q_PROPERTY(QObject* transferController READ transferController CONSTANT)
    Q_PROPERTY(QObject* conversionController READ conversionController CONSTANT)
    Q_PROPERTY(QObject* historyController READ historyController CONSTANT)
    // Read when the view binds: every open makes the view afresh.
    Q_PROPERTY(bool readOnlyMode READ readOnlyMode CONSTANT)
    Q_PROPERTY(bool smoothTextureFiltering READ smoothTextureFiltering CONSTANT)

public:
    static const QUrl DIALOG_URL;

    enum EDialogTab {
        NoTabInitialState = 0,
        Fusion = 1,
        Transfer = 2,
        Conversion = 3,
        History = 4,
    };
    Q_ENUM(EDialogTab)

    TExaltationForgeDialogController(std::shared_ptr<marok::config::TClientOptions> pClientOptions, QQmlEngine* pEngine,
                                     QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TExaltationForgeDialogController() override;

    // Closes the dialog and hands every page and the result dialog the new session, or none.
    void connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession);
    void createDialogItem() override;

    EDialogTab dialogTab() const { return m_dialogTab; }
    QObject* fusionController() const;
    QObject* transferController() const;
    QObject* conversionController() const;
    QObject* historyController() const;
    bool readOnlyMode() const { return m_readOnlyMode; }
    bool smoothTextureFiltering() const;

    TExaltationResultDialogController& resultDialog() { return m_resultDialog; }
    TMessageDialogController& messageDialog() { return m_messageDialog; }

public Q_SLOTS:
    // The close button: closes and tells the forge, which forgets its groups and history.
    void requestClose();
    // A value that names no page is logged and changes nothing; the current page stays active.
    void requestTabSwitch(int NewTab);
    // Opens afresh: read-only on the history, after asking for the five forge balances, or
    // interactive on the fusion.
    void showDialog(bool ReadOnly);
    void closeDialog() override;
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void dialogTabChanged();

private:
    using TDialogControllerBase::showDialog;

    // Publishes a page's request as the dialog's own.
    TForgeActionPublisher actionPublisher();
    IDialogTabPage* pageOf(EDialogTab tab) const;
    void switchTab(EDialogTab tab);
    // Creates and shows the view; false (logged) when it cannot load.
    bool openView();
    void showServerMessage(const QString& text);

    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    EDialogTab m_dialogTab = NoTabInitialState;
    std::unique_ptr<IDialogTabPage> m_pFusionPage;
    std::unique_ptr<IDialogTabPage> m_pTransferPage;
    std::unique_ptr<IDialogTabPage> m_pConversionPage;
    std::unique_ptr<IDialogTabPage> m_pHistoryPage;
    bool m_readOnlyMode = true;
    TExaltationResultDialogController m_resultDialog;
    TMessageDialogController m_messageDialog;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
};

using TExaltationForgePart = TControllerPart<TExaltationForgeDialogController>;

// The forge dialog over the client's options, publishing to and hearing the client's router: the
// button bar's and the hotkey's open, the server's open, close, results and messages.
std::unique_ptr<TExaltationForgePart> createExaltationForgePart(
    const TFeaturePartContext& context, std::shared_ptr<marok::config::TClientOptions> pClientOptions);

}  // namespace marok::gamewindow
