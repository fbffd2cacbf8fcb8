/*
 * Initialises the statusbarqml resource explicitly, which Qt requires when resources sit in a
 * static library, then registers the controller type so that QML can name its enumerations.
 */
#include "gamewindow/statusbar/statusbarqml.h"

#include "gamewindow/statusbar/statusbarcontroller.h"

#include <QtQml>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initStatusBarQmlResource()
{
    Q_INIT_RESOURCE(statusbarqml);
}

namespace marok::gamewindow {

void registerStatusBarQml()
{
    initStatusBarQmlResource();
    qmlRegisterUncreatableType<TStatusBarController>("com.brantel.qmlcomponents", 1, 0, "StatusBarController",
                                                     QStringLiteral("The game window owns the status bar"));
}

}  // namespace marok::gamewindow
