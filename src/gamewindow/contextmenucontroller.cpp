/*
 * Defines the shared controller pointer, which starts out empty, and a controller whose
 * clearEntries emits entriesChanged on every call, even when repeated.
 */
#include "gamewindow/contextmenucontroller.h"

namespace marok::gamewindow {

const QString CONTEXT_MENU_CONTROLLER_PROPERTY_NAME = QStringLiteral("marokContextMenuController");

std::shared_ptr<TContextMenuController> contextMenuControllerInstance;

TContextMenuController::TContextMenuController(QObject* pParent)
    : QObject(pParent)
{
}

TContextMenuController::~TContextMenuController() = default;

void TContextMenuController::clearEntries()
{
    Q_EMIT entriesChanged();
}

}  // namespace marok::gamewindow
