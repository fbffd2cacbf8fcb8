/*
 * Loads the QML resource of the action bars and registers the button type, so that QML can use its
 * enumerations.
 */
#include "gamewindow/actionbars/actionbarsqml.h"

#include "gamewindow/actionbars/actionbuttoncontroller.h"

#include <QQmlEngine>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initActionBarsQmlResource()
{
    Q_INIT_RESOURCE(actionbarsqml);
}

namespace marok::gamewindow {

void registerActionBarsQml()
{
    initActionBarsQmlResource();
    registerActionButtonMetaTypes();
    // QML code that tries to create an ActionButton gets this message as its error.
    qmlRegisterUncreatableType<TActionButtonController>("com.brantel.qmlcomponents", 1, 0, "ActionButton",
                                                        QStringLiteral("Action bars own their buttons"));
}

}  // namespace marok::gamewindow
