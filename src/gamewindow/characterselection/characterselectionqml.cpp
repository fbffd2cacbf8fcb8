#include "gamewindow/characterselection/characterselectionqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initCharacterSelectionQmlResource()
{
    Q_INIT_RESOURCE(characterselectionqml);
}

namespace marok::gamewindow {

void registerCharacterSelectionQml()
{
    initCharacterSelectionQmlResource();
}

}  // namespace marok::gamewindow
