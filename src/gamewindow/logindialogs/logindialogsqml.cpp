#include "gamewindow/logindialogs/logindialogsqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initLoginDialogsQmlResource()
{
    Q_INIT_RESOURCE(logindialogsqml);
}

namespace marok::gamewindow {

void registerLoginDialogsQml()
{
    initLoginDialogsQmlResource();
}

}  // namespace marok::gamewindow
