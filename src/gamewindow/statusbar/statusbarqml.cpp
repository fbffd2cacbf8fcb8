#include "gamewindow/statusbar/statusbarqml.h"

#include "gamewindow/statusbar/statusbarcontroller.h"

#include <QtQml>

namespace marok::gamewindow {

void registerStatusBarQmlTypes()
{
    qmlRegisterUncreatableType<TStatusBarController>("com.brantel.qmlcomponents", 1, 0, "StatusBarController",
                                                     QStringLiteral("The game window owns the status bar"));
}

}  // namespace marok::gamewindow
