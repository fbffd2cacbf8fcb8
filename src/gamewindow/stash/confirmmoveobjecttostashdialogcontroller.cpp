/*
 * Holds one action back until the player answers, with m_pPendingAction as the state the steps
 * share. handleGameAction unwraps and stores the action, showDialog puts up the QML item, and
 * onYesClicked marks the stored action and publishes it. Yes, no and a failed creation of the item
 * all leave the pending action empty. The client option behind the question is read for QML and
 * written on a yes.
 */
#include "gamewindow/stash/confirmmoveobjecttostashdialogcontroller.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "gameactions/objectactions.h"
#include "gameactions/stashactions.h"
#include "gamewindow/framework/routedcontroller.h"

#include <QLoggingCategory>

#include <exception>

Q_LOGGING_CATEGORY(lcConfirmStash, "marok.gamewindow.confirmstash")

namespace marok::gamewindow {

const QUrl TConfirmMoveObjectToStashDialogController::DIALOG_URL(
    QStringLiteral("qrc:/qml/ConfirmMoveObjectToStashDialog.qml"));

TConfirmMoveObjectToStashDialogController::TConfirmMoveObjectToStashDialogController(
    std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TConfirmMoveObjectToStashDialogController::~TConfirmMoveObjectToStashDialogController() = default;

bool TConfirmMoveObjectToStashDialogController::showThisDialogAgain() const
{
    return m_pClientOptions
        && m_pClientOptions->getBoolOption(config::EClientOption::StashAskBeforeStowContainerContent);
}

void TConfirmMoveObjectToStashDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

void TConfirmMoveObjectToStashDialogController::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != gameactions::TGameActionShowConfirmMoveObjectToStashDialog::TYPE_ID)
        return;
    // The type number is compared first and the cast then checks the class. An action that carries
    // the number but is of another class gives a null pWrapped, which is logged below as -1.
    const auto* pAsk = dynamic_cast<const gameactions::TGameActionShowConfirmMoveObjectToStashDialog*>(
        pGameAction.get());
    const std::shared_ptr<gameactions::IGameAction> pWrapped = pAsk != nullptr ? pAsk->getAction() : nullptr;
    // Only a move or a stow can be confirmed; anything else would go out unasked as "confirmed".
    const bool confirmable = pWrapped
        && (std::dynamic_pointer_cast<gameactions::TGameActionMoveObject>(pWrapped)
            || std::dynamic_pointer_cast<gameactions::TGameActionStashStowContainerContent>(pWrapped));
    if (!confirmable) {
        qCWarning(lcConfirmStash) << "ignored a stash confirmation of action" << (pWrapped ? pWrapped->getType() : -1);
        return;
    }
    // Stored before showDialog, which clears it again if the QML item cannot be made. The option
    // is not consulted here, so a request that arrives is asked whatever the option says.
    m_pPendingAction = pWrapped;
    showDialog();
}

void TConfirmMoveObjectToStashDialogController::showDialog()
{
    try {
        createDialogItem();
    } catch (const std::exception& error) {
        qCWarning(lcConfirmStash) << "the stash confirmation cannot be shown:" << error.what();
        m_pPendingAction.reset();
        return;
    }
    TDialogControllerBase::showDialog();
}

void TConfirmMoveObjectToStashDialogController::onYesClicked(bool ShowDialogAgain)
{
    if (m_pClientOptions)
        m_pClientOptions->setBoolOption(config::EClientOption::StashAskBeforeStowContainerContent, ShowDialogAgain);
    // Taken out of the member first, so that nothing is pending any more while the listeners of
    // publishGameAction run. With nothing pending, pAction is null, both casts give null and
    // nothing is published.
    const std::shared_ptr<gameactions::IGameAction> pAction = std::exchange(m_pPendingAction, nullptr);
    // The flag goes onto the waiting action object itself and before the publish, so the listeners
    // receive the same object already marked.
    if (const auto pMove = std::dynamic_pointer_cast<gameactions::TGameActionMoveObject>(pAction))
        pMove->setStashConfirmed(true);
    else if (const auto pStow = std::dynamic_pointer_cast<gameactions::TGameActionStashStowContainerContent>(pAction))
        pStow->setConfirmed(true);
    if (pAction)
        Q_EMIT publishGameAction(pAction);
    closeDialog();
}

void TConfirmMoveObjectToStashDialogController::onNoClicked()
{
    // The check box state is not passed along with a no, so the stored option keeps its value.
    closeDialog();
}

void TConfirmMoveObjectToStashDialogController::closeDialog()
{
    m_pPendingAction.reset();
    TDialogControllerBase::closeDialog();
}

std::unique_ptr<TConfirmMoveObjectToStashPart> createConfirmMoveObjectToStashPart(
    const TFeaturePartContext& context, std::shared_ptr<config::TClientOptions> pClientOptions)
{
    auto pPart = std::make_unique<TConfirmMoveObjectToStashPart>(
        std::make_unique<TConfirmMoveObjectToStashDialogController>(std::move(pClientOptions), context.pEngine,
                                                                    context.pDialogPlaceholder));
    connectControllerToRouter(context, pPart->controller());
    return pPart;
}

}  // namespace marok::gamewindow
