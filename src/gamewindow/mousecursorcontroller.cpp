/*
 * Makes the mouse cursor controller reachable from QML as a property of the engine's root context,
 * and defines the shared pointer that holds the application's one instance.
 */
#include "gamewindow/mousecursorcontroller.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace marok::gamewindow {

const QString MOUSE_CURSOR_CONTROLLER_PROPERTY_NAME = QStringLiteral("marokMouseCursorController");

std::shared_ptr<TMouseCursorController> mouseCursorControllerInstance;

TMouseCursorController::TMouseCursorController(QQmlEngine* pEngine, std::shared_ptr<config::TClientOptions> pOptions)
    : QObject(nullptr)
    , m_pOptions(std::move(pOptions))
{
    // Without an engine the controller is still built, only unknown to QML.
    if (pEngine != nullptr)
        pEngine->rootContext()->setContextProperty(MOUSE_CURSOR_CONTROLLER_PROPERTY_NAME, this);
}

TMouseCursorController::~TMouseCursorController() = default;

void TMouseCursorController::updateCursor() { }

}  // namespace marok::gamewindow
