#include "gamewindow/dialogs/dialogsqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initDialogsQmlResource()
{
    Q_INIT_RESOURCE(dialogsqml);
}

namespace marok::gamewindow {

void registerDialogsQml()
{
    initDialogsQmlResource();
}

}  // namespace marok::gamewindow
