#include "gamewindow/messagedialog/messagedialogqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initMessageDialogQmlResource()
{
    Q_INIT_RESOURCE(messagedialogqml);
}

namespace marok::gamewindow {

void registerMessageDialogQml()
{
    initMessageDialogQmlResource();
}

}  // namespace marok::gamewindow
