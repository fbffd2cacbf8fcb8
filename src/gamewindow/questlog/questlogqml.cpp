#include "gamewindow/questlog/questlogqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initQuestlogQmlResource()
{
    Q_INIT_RESOURCE(questlogqml);
}

namespace marok::gamewindow {

void registerQuestlogQml()
{
    initQuestlogQmlResource();
}

}  // namespace marok::gamewindow
