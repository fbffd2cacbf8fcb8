#include "gamewindow/waitdialog/waitdialogqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initWaitDialogQmlResource()
{
    Q_INIT_RESOURCE(waitdialogqml);
}

namespace marok::gamewindow {

void registerWaitDialogQml()
{
    initWaitDialogQmlResource();
}

}  // namespace marok::gamewindow
