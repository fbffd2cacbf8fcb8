/*
 * Makes the options views loadable and their enumerations readable in QML.
 */
#include "gamewindow/options/optionsqml.h"

#include "gamewindow/options/hotkeysqmloptionspage.h"
#include "gamewindow/options/optionsmenudialogcontroller.h"

#include <QQmlEngine>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initOptionsQmlResource()
{
    // Resources linked in from a static library are not registered by themselves, and this call
    // does it explicitly.
    Q_INIT_RESOURCE(optionsqml);
}

namespace marok::gamewindow {

void registerOptionsQml()
{
    initOptionsQmlResource();
    // Uncreatable: QML can read the enumerations, but an attempt to instantiate the type fails
    // with the given message.
    qmlRegisterUncreatableType<TOptionsMenuDialogController>("com.brantel.qmlcomponents", 1, 0,
                                                             "OptionsMenuDialogController",
                                                             QStringLiteral("The game client owns the options dialog"));
    qmlRegisterUncreatableType<config::THotkeysQMLOptionsPage>("com.brantel.qmlcomponents", 1, 0, "HotkeysOptionsPage",
                                                               QStringLiteral("The options dialog owns its pages"));
}

}  // namespace marok::gamewindow
