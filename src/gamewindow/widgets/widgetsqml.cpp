/*
 * Makes the flash type known to QML; it must run before a view importing it loads.
 */
#include "gamewindow/widgets/widgetsqml.h"

#include "gamewindow/widgets/opacityflash.h"

#include <QtQml>

namespace marok::gamewindow {

void registerWidgetsQml()
{
    qmlRegisterType<TOpacityFlash>("com.brantel.qmlcomponents", 1, 0, "OpacityFlash");
}

}  // namespace marok::gamewindow
