/*
 * Holds back the text of a copy request until the player has answered a yes/no question. A request
 * stores its text and opens the dialog; the dialog's button signal then leads either to a new
 * action published with that text or to dropping it. The factory ties both ends to the game action
 * router.
 */
#include "gamewindow/dialogs/linkcopywarningdialogcontroller.h"

#include "game/gameactionrouter.h"
#include "gameactions/clipboardactions.h"
#include "gamewindow/framework/featurepart.h"

#include <QtDebug>

#include <exception>

namespace marok::gamewindow {

TLinkCopyWarningDialogController::TLinkCopyWarningDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : m_messageDialog(pEngine, pParentItem)
{
    m_messageDialog.m_CloseDialogOnButtonClick = true;
    connect(&m_messageDialog, &TMessageDialogController::buttonClicked, this,
            [this](EMessageDialogButtonIdentifier identifier) { onButtonClicked(identifier); });
}

TLinkCopyWarningDialogController::~TLinkCopyWarningDialogController() = default;

void TLinkCopyWarningDialogController::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    // The type id picks out the confirmation request, so a copy action with another id raises no
    // question. The cast below then gives access to its text.
    if (!pGameAction
        || pGameAction->getType() != gameactions::TGameActionRequestConformationForCopyingTextToClipboard::TYPE_ID)
        return;
    const auto* pRequest = dynamic_cast<const gameactions::TGameActionCopyTextToClipboard*>(pGameAction.get());
    if (pRequest == nullptr)
        return;
    // Stored before the dialog opens, so that an answer finds the text it belongs to.
    m_pendingText = pRequest->getText();
    try {
        m_messageDialog.showMessage(qtTrId("link_copy_warning_caption"), qtTrId("link_copy_warning_body"),
                                    createYesNoButtons());
    } catch (const std::exception& error) {
        qWarning() << "The link copy question cannot be shown:" << error.what();
        // A question that was not shown gets no answer, so its text must not stay behind for a
        // later one.
        m_pendingText.clear();
    }
}

void TLinkCopyWarningDialogController::onButtonClicked(EMessageDialogButtonIdentifier ButtonIdentifier)
{
    // Another identifier neither publishes nor clears the pending text.
    if (ButtonIdentifier == TMessageDialogButton::YES)
        onYesClicked();
    else if (ButtonIdentifier == TMessageDialogButton::NO)
        onNoClicked();
}

void TLinkCopyWarningDialogController::onYesClicked()
{
    // Published before the clear, which would otherwise leave an empty text to send.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionCopyTrustedTextToClipboard>(m_pendingText));
    m_pendingText.clear();
}

void TLinkCopyWarningDialogController::onNoClicked()
{
    m_pendingText.clear();
}

std::unique_ptr<TLinkCopyWarningPart> createLinkCopyWarningPart(const TFeaturePartContext& context)
{
    auto pPart = std::make_unique<TLinkCopyWarningPart>(
        std::make_unique<TLinkCopyWarningDialogController>(context.pEngine, context.pDialogPlaceholder));
    // Without a router the part is still returned, but no game actions are connected to it.
    if (context.pGameActionRouter != nullptr) {
        context.pGameActionRouter->connectGameActionPublisher(&pPart->controller());
        context.pGameActionRouter->connectGameActionHandler(&pPart->controller());
    }
    return pPart;
}

}  // namespace marok::gamewindow
