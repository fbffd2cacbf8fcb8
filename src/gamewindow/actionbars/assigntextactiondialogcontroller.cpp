/*
 * Drives the dialog that puts a chat text on an action button. Opening loads the text and the send
 * flag and announces them before the dialog is made; Apply stores what the dialog passes back and
 * sends it on with the button id.
 */
#include "gamewindow/actionbars/assigntextactiondialogcontroller.h"

namespace marok::gamewindow {

const QUrl TAssignTextActionDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/AssignTextActionDialog.qml"));

TAssignTextActionDialogController::TAssignTextActionDialogController(quint8 actionBarId, QQmlEngine* pEngine,
                                                                     QQuickItem* pParentItem)
    : TAssignActionDialogControllerBase(actionBarId, DIALOG_URL, pEngine, pParentItem)
{
}

TAssignTextActionDialogController::~TAssignTextActionDialogController() = default;

void TAssignTextActionDialogController::openForButton(TActionButtonID buttonId)
{
    openWithAction(buttonId, QString(), true);
}

void TAssignTextActionDialogController::openWithAction(TActionButtonID buttonId, const QString& text,
                                                       bool sendAutomatically)
{
    closeDialog();
    m_text = text;
    m_sendAutomatically = sendAutomatically;
    Q_EMIT changed();
    openFreshDialog(buttonId);
}

void TAssignTextActionDialogController::onApplyClicked(const QString& Text, bool SendAutomatically)
{
    // Spaces alone say nothing and show as no text: they clear the text as an empty field does.
    m_text = Text.trimmed().isEmpty() ? QString() : Text;
    // Text with content keeps its outer spaces. An empty one is still sent on, unlike an unset
    // spell or ability in the sibling dialogs.
    m_sendAutomatically = SendAutomatically;
    Q_EMIT changed();
    Q_EMIT requestAssignText(getButtonId(), m_text, m_sendAutomatically);
}

void TAssignTextActionDialogController::onOkClicked(const QString& Text, bool SendAutomatically)
{
    onApplyClicked(Text, SendAutomatically);
    // The stored text stays until the next opening replaces it.
    closeDialog();
}

}  // namespace marok::gamewindow
