#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/framework/featurepart.h"

#include <memory>

namespace marok::config {
class TClientOptions;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

// Asks before a container's whole content goes into the supply stash. On "yes" the waiting move
// or stow goes out again, marked as confirmed so that it is not asked about twice; the check box
// keeps or switches off the question for later moves.
class TConfirmMoveObjectToStashDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showThisDialogAgain READ showThisDialogAgain CONSTANT FINAL)

public:
    static const QUrl DIALOG_URL;

    TConfirmMoveObjectToStashDialogController(std::shared_ptr<config::TClientOptions> pClientOptions,
                                              QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TConfirmMoveObjectToStashDialogController() override;

    bool showThisDialogAgain() const;
    // The move (39) or stow (269) that waits for the answer; empty while nothing is asked.
    const std::shared_ptr<gameactions::IGameAction>& pendingAction() const { return m_pPendingAction; }

    void createDialogItem() override;
    void closeDialog() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    // Action 40 wrapping a move or a stow asks; anything else is ignored.
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void showDialog() override;
    void onYesClicked(bool ShowDialogAgain);
    void onNoClicked();

private:
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<gameactions::IGameAction> m_pPendingAction;
};

using TConfirmMoveObjectToStashPart = TControllerPart<TConfirmMoveObjectToStashDialogController>;

// The question over the client's options, hearing and publishing on the client's router.
std::unique_ptr<TConfirmMoveObjectToStashPart> createConfirmMoveObjectToStashPart(
    const TFeaturePartContext& context, std::shared_ptr<config::TClientOptions> pClientOptions);

}  // namespace marok::gamewindow
