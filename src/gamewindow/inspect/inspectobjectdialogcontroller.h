#pragma once

#include "gamewindow/inspect/inspectdialogcontrollerbase.h"

#include <QUrl>

namespace marok::gamewindow {

// The inspection of objects: an inspect action asks the server, and its answer for this window
// opens the dialog with every inspected object, its picture and its details.
class TInspectObjectDialogController : public TInspectDialogControllerBase
{
    Q_OBJECT

public:
    static const QUrl DIALOG_URL;

    TInspectObjectDialogController(std::shared_ptr<marok::config::TClientOptions> pClientOptions, QQmlEngine* pEngine,
                                   QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TInspectObjectDialogController() override;

    void createDialogItem() override;

public Q_SLOTS:
    // Closes the dialog and keeps the session; none between sessions.
    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession);
    // Only inspect actions (11), and only with a session.
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void showDialog(std::vector<marok::gamewindow::TInspectObjectData> InspectObjectList);
    void closeDialog() override;
    void okButtonClicked();
    void copyToClipboarClicked();

private:
    using TDialogControllerBase::showDialog;
    void sendInspectRequest(const std::shared_ptr<marok::gameactions::IGameActionContext>& pContext);
};

}  // namespace marok::gamewindow
