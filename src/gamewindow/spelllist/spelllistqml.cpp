#include "gamewindow/spelllist/spelllistqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initSpellListQmlResource()
{
    Q_INIT_RESOURCE(spelllistqml);
}

namespace marok::gamewindow {

void registerSpellListQml()
{
    initSpellListQmlResource();
}

}  // namespace marok::gamewindow
