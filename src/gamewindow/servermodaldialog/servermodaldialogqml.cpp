#include "gamewindow/servermodaldialog/servermodaldialogqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initServerModalDialogQmlResource()
{
    Q_INIT_RESOURCE(servermodaldialogqml);
}

namespace marok::gamewindow {

void registerServerModalDialogQml()
{
    initServerModalDialogQmlResource();
}

}  // namespace marok::gamewindow
