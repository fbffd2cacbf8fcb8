/*
 * Turns an inspect action into a request to the server and opens the dialog when the answer
 * arrives. handleGameAction first connects to the session's answer signal, then sendInspectRequest
 * picks the protocol handler that fits the action's context. The answer reaches showDialog, which
 * rebuilds the entries and shows them. Closing drops the connection as well as the entries, so an
 * answer that comes after closing opens nothing.
 */
#include "gamewindow/inspect/inspectobjectdialogcontroller.h"

#include "appearances/appearanceinstance.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/igamesession.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"
#include "gamewindow/inspect/inspectobjectqmldata.h"
#include "gamewindow/store/storedialogshow.h"
#include "trade/npctradeprotocolmessagehandler.h"
#include "trade/playertradeprotocolmessagehandler.h"

#include <QDebug>

namespace marok::gamewindow {

using marok::gameactions::IGameActionContext;

const QUrl TInspectObjectDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/InspectObjectDialog.qml"));

TInspectObjectDialogController::TInspectObjectDialogController(
    std::shared_ptr<marok::config::TClientOptions> pClientOptions, QQmlEngine* pEngine, QQuickItem* pParentItem,
    QObject* pParent)
    : TInspectDialogControllerBase(std::move(pClientOptions), pEngine, pParentItem, pParent)
{
}

TInspectObjectDialogController::~TInspectObjectDialogController() = default;

void TInspectObjectDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

void TInspectObjectDialogController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    // Closing comes before the swap so that the connection to the old session's handler is gone
    // before the new session is stored.
    closeDialog();
    setGameSession(std::move(pGameSession));
}

void TInspectObjectDialogController::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    // Other kinds of action, and a null one, give a null cast and are ignored.
    const auto* pInspect = dynamic_cast<const marok::gameactions::TGameActionInspectObject*>(pGameAction.get());
    if (pInspect == nullptr || !gameSession())
        return;
    const auto pHandler = gameSession()->getGameProtocolMessageHandler();
    if (!pHandler)
        return;
    // Only the answer to this request opens the dialog; the cyclopedia's item information asks
    // for the other window.
    sessionConnections().disconnectAll();
    // The connection is made before the request goes out, so the answer cannot arrive unheard.
    // Dropping the earlier one first keeps two quick requests from running showDialog twice for
    // one answer.
    sessionConnections().addConnection(connect(
        pHandler.get(), &marok::game::TGameProtocolMessageHandler::inspectObjectDataReceived, this,
        [this](std::vector<TInspectObjectData> InspectObjectList, marok::game::EInspectionListWindow ClientWindow) {
            if (ClientWindow == marok::game::InspectionListWindowInspect)
                showDialog(std::move(InspectObjectList));
        }));
    sendInspectRequest(pInspect->getContext());
}

void TInspectObjectDialogController::sendInspectRequest(const std::shared_ptr<IGameActionContext>& pContext)
{
    const int contextType = pContext ? pContext->getType() : IGameActionContext::Unknown;
    if (contextType == IGameActionContext::PlayerTrade) {
        const auto& trade = static_cast<const marok::gameactions::TLocationPlayerTradeGameActionContext&>(*pContext);
        // The slot is signed here but sent as quint32; without the check, -1 would go out as
        // 4294967295.
        if (const auto pTrade = gameSession()->getPlayerTradeProtocolMessageHandler(); pTrade && trade.slot() >= 0)
            pTrade->inspectTradeObject(quint32(trade.slot()), trade.side());
        return;
    }
    if (contextType == IGameActionContext::NpcTrade) {
        // The NPC trade widget, the context's one maker, carries the offer's object in it.
        const auto& trade = static_cast<const marok::gameactions::TLocationNpcTradeGameActionContext&>(*pContext);
        // Neither cast is checked at run time, so the trade entry must really be a
        // TAppearanceInstance. A null entry stays null through both and is caught below.
        auto pObject = std::const_pointer_cast<marok::appearances::TAppearanceInstance>(
            std::static_pointer_cast<const marok::appearances::TAppearanceInstance>(trade.tradeEntry()));
        const auto pTrade = gameSession()->getNPCTradeProtocolMessageHandler();
        if (pTrade && pObject)
            pTrade->inspectNPCTradeObject(pObject);
        else
            qWarning() << "An NPC trade inspection without an object or a trade is dropped";
        return;
    }
    // Any other context, a null one included, ends here. The session and handler are used
    // unchecked because handleGameAction has already tested both.
    gameSession()->getGameProtocolMessageHandler()->requestInspectObject(pContext);
}

void TInspectObjectDialogController::showDialog(std::vector<TInspectObjectData> InspectObjectList)
{
    // Also disconnects the answer signal, so one request opens the dialog at most once.
    closeDialog();
    QList<QObject*> entries;
    for (const TInspectObjectData& data : InspectObjectList)
        entries.append(new TInspectObjectQMLData(data));
    // The list is filled before the dialog is created, so its first read already finds the
    // entries.
    setInspectObjectList(std::move(entries));
    createAndShowDialog(*this, "inspect object dialog");
}

void TInspectObjectDialogController::closeDialog()
{
    sessionConnections().disconnectAll();
    clearInspectObjectList();
    TDialogControllerBase::closeDialog();
}

void TInspectObjectDialogController::okButtonClicked()
{
    closeDialog();
}

void TInspectObjectDialogController::copyToClipboarClicked()
{
    QString text;
    // The texts are joined in row order with nothing added between them; an empty list publishes
    // an empty text.
    for (int row = 0; row < entryCount(); ++row)
        text += entry(row)->getClipboardReadyText();
    publishCopy(text);
}

}  // namespace marok::gamewindow
