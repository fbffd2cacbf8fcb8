#include "gamewindow/tutorial/tutorialqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initTutorialQmlResource()
{
    Q_INIT_RESOURCE(tutorialqml);
}

namespace marok::gamewindow {

void registerTutorialQml()
{
    initTutorialQmlResource();
}

}  // namespace marok::gamewindow
