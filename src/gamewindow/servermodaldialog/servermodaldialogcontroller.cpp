/*
 * Shows the dialog described by the latest server message and returns the player's choice. The
 * session's handler signals showDialog, which stores the data in m_data and opens a view on it.
 * The click then comes back as indexes, which answerButtonClicked resolves against the same
 * m_data.
 */
#include "gamewindow/servermodaldialog/servermodaldialogcontroller.h"

#include "game/igamesession.h"
#include "game/servermodaldialogprotocolmessagehandler.h"

#include <QtDebug>

#include <exception>
#include <limits>

namespace marok::gamewindow {

namespace servermodaldialog {

// Keeps the order of the entries, so an index into the texts also finds the entry whose id is
// sent.
QStringList entryTexts(const std::vector<game::TServerModalDialogEntry>& entries)
{
    QStringList texts;
    texts.reserve(int(entries.size()));
    for (const game::TServerModalDialogEntry& entry : entries)
        texts << entry.m_text;
    return texts;
}

}  // namespace servermodaldialog

const QUrl TServerModalDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/ServerModalDialog.qml"));

TServerModalDialogController::TServerModalDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                           QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
{
}

TServerModalDialogController::~TServerModalDialogController() = default;

void TServerModalDialogController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // With m_keepOpen set, a null session leaves the dialog up, but a new session still closes it.
    if (pGameSession || !m_data.m_keepOpen)
        closeDialog();
    // Comes before the early return, so the previous session's handler can no longer open dialogs
    // here even when no session follows.
    m_connections.disconnectAll();
    m_pGameSession = pGameSession;
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getServerModalDialogProtocolMessageHandler())
        m_connections.addConnection(
            connect(pHandler.get(), &game::TServerModalDialogProtocolMessageHandler::openModalDialog, this,
                    qOverload<const game::TServerModalDialogData&>(&TServerModalDialogController::showDialog)));
}

void TServerModalDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

QStringList TServerModalDialogController::getSelectionList() const
{
    return servermodaldialog::entryTexts(m_data.m_selectionEntries);
}

QStringList TServerModalDialogController::getAnswerButtons() const
{
    return servermodaldialog::entryTexts(m_data.m_answerButtons);
}

int TServerModalDialogController::getDefaultEscapeButtonIndex() const
{
    // 2147483647 is returned as it is, while 2147483648 gives -1 instead of a wrapped cast.
    if (m_data.m_defaultEscapeButtonIndex > quint32(std::numeric_limits<int>::max()))
        return -1;
    return int(m_data.m_defaultEscapeButtonIndex);
}

void TServerModalDialogController::showDialog(const marok::game::TServerModalDialogData& ModalDialogData)
{
    closeDialog();
    // Must be filled before the item is created: the QML properties are CONSTANT, so no change
    // signal would make bindings read them again.
    m_data = ModalDialogData;
    // Reached from the server's message: a view that fails to load is logged, never thrown on.
    try {
        createDialogItem();
    } catch (const std::exception& error) {
        qWarning() << "The server's dialog" << m_data.m_dialogId << "cannot be shown:" << error.what();
        return;
    }
    TDialogControllerBase::showDialog();
}

void TServerModalDialogController::answerButtonClicked(int ButtonIndex, int SelectionIndex)
{
    // A dialog kept open after its session ended has no session here, so the click sends nothing
    // and just closes it.
    if (m_pGameSession)
        if (const auto pHandler = m_pGameSession->getServerModalDialogProtocolMessageHandler())
            pHandler->sendModalDialogAnswer(m_data.m_dialogId,
                                            game::modalDialogEntryValue(m_data.m_answerButtons, ButtonIndex),
                                            game::modalDialogEntryValue(m_data.m_selectionEntries, SelectionIndex));
    closeDialog();
}

}  // namespace marok::gamewindow
