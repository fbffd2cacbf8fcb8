/*
 * Opens the outfit memorial with the data carried by a signal of the session's game protocol
 * handler. Each message closes the dialog, replaces the stored data and opens it again.
 */
#include "gamewindow/outfits/outfitmemorialdialogcontroller.h"

#include "game/gameprotocolmessagehandler.h"
#include "game/igamesession.h"
#include "gamewindow/store/storedialogshow.h"

#include <algorithm>
#include <limits>

namespace marok::gamewindow {

const QUrl TOutfitMemorialDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/OutfitMemorialDialog.qml"));

TOutfitMemorialDialogController::TOutfitMemorialDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
{
}

TOutfitMemorialDialogController::~TOutfitMemorialDialogController() = default;

void TOutfitMemorialDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

void TOutfitMemorialDialogController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    // Closed first, so a memorial from the previous session does not stay on screen; this also
    // happens when the new session is null.
    closeDialog();
    m_sessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getGameProtocolMessageHandler())
        m_sessionConnections.addConnection(
            connect(pHandler.get(), &marok::game::TGameProtocolMessageHandler::requestOpenOutfitMemorialDialog, this,
                    &TOutfitMemorialDialogController::showOutfitMemorialDialog));
}

// Compares as unsigned before the cast, which would otherwise turn large values negative:
// 3000000000 becomes 2147483647, while 500 stays 500.
int TOutfitMemorialDialogController::clamped(quint32 value)
{
    return int(std::min<quint32>(value, quint32(std::numeric_limits<int>::max())));
}

void TOutfitMemorialDialogController::showOutfitMemorialDialog(marok::game::TOutfitMemorialData OutfitMemorialData)
{
    // The properties are read once by a new item: the dialog opens afresh with the new data.
    closeDialog();
    // Stored before the dialog is created, since the new item reads its values through the
    // getters.
    m_data = std::move(OutfitMemorialData);
    createAndShowDialog(*this, "outfit memorial dialog");
}

void TOutfitMemorialDialogController::requestClose()
{
    closeDialog();
}

}  // namespace marok::gamewindow
