/*
 * Turns two game actions, create and edit, into one dialog and its answer into a stored marker.
 * The action supplies the field, which waits in m_coordinate while the dialog is open, as the
 * dialog itself hands back only text and symbol. Ok combines the two and writes to the marker
 * storage; cancel just closes.
 */
#include "gamewindow/minimap/editminimapmarkerdialogcontroller.h"

#include "game/gameactionrouter.h"
#include "minimap/minimapmarker.h"
#include "minimap/minimapmarkergameactions.h"
#include "minimap/minimapmarkerstorage.h"

#include <QQuickItem>
#include <QtDebug>

namespace marok::gamewindow {

const QUrl TEditMinimapMarkerDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/EditMinimapMarkerDialog.qml"));

TEditMinimapMarkerDialogController::TEditMinimapMarkerDialogController(
    std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage, QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pMarkerStorage(std::move(pMarkerStorage))
{
}

TEditMinimapMarkerDialogController::~TEditMinimapMarkerDialogController() = default;

void TEditMinimapMarkerDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

// The type id picks the case and the cast then gives access to the data; an action whose class
// doesn't fit its id is dropped. A new marker starts with empty text and symbol 0.
void TEditMinimapMarkerDialogController::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    if (pGameAction->getType() == gameactions::TGameActionShowDialogCreateMinimapMarker::TYPE_ID) {
        const auto* pCreate = dynamic_cast<const gameactions::TGameActionForMinimapMarkerUsingCoordinate*>(
            pGameAction.get());
        if (pCreate == nullptr)
            return;
        m_coordinate = pCreate->getCoordinate();
        showDialogWithMarker(QString(), 0);
    } else if (pGameAction->getType() == gameactions::TGameActionForMinimapMarkerUsingFullMarkerData::TYPE_ID) {
        const auto* pEdit = dynamic_cast<const gameactions::TGameActionForMinimapMarkerUsingFullMarkerData*>(
            pGameAction.get());
        if (pEdit == nullptr)
            return;
        m_coordinate = pEdit->getCoordinate();
        showDialogWithMarker(pEdit->getDescription(), pEdit->getIcon());
    }
}

// The item has to exist before its properties can be set, and they are set before it shows. This
// leaves m_coordinate alone, so a direct caller gets the field of the last action handled.
void TEditMinimapMarkerDialogController::showDialogWithMarker(const QString& text, int symbol)
{
    createDialogItem();
    if (QQuickItem* pItem = dialogItem()) {
        pItem->setProperty("text", text);
        pItem->setProperty("symbolID", symbol);
    }
    showDialog();
}

// Closes first, so the dialog goes away even when nothing is stored. The icon is kept in a quint8,
// hence the range check: 256 would otherwise wrap to 0 and store a different symbol.
void TEditMinimapMarkerDialogController::onOkClicked(const QString& Text, int SymbolID)
{
    closeDialog();
    if (!m_pMarkerStorage)
        return;
    if (SymbolID < 0 || SymbolID > 255) {
        qWarning() << "TEditMinimapMarkerDialogController: no marker symbol" << SymbolID;
        return;
    }
    minimap::TMinimapMarker marker;
    marker.coordinate = m_coordinate;
    marker.icon = quint8(SymbolID);
    marker.description = Text;
    marker.lastModified = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    m_pMarkerStorage->setMarker(marker);
}

void TEditMinimapMarkerDialogController::onCancelClicked()
{
    closeDialog();
}

// The next showDialogWithMarker creates the item again.
void TEditMinimapMarkerDialogController::onControllerFinished()
{
    destroyDialogItem();
}

std::unique_ptr<TEditMinimapMarkerPart> createEditMinimapMarkerPart(
    const TFeaturePartContext& context, std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage)
{
    auto pPart = std::make_unique<TEditMinimapMarkerPart>(std::make_unique<TEditMinimapMarkerDialogController>(
        std::move(pMarkerStorage), context.pEngine, context.pDialogPlaceholder));
    // The part owns the controller on the heap, so this address stays valid when the part is
    // returned. Without a router no action opens the dialog.
    if (context.pGameActionRouter != nullptr)
        context.pGameActionRouter->connectGameActionHandler(&pPart->controller());
    return pPart;
}

}  // namespace marok::gamewindow
