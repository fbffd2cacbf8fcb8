/*
 * Looks up the edit or assign label and puts the translated kind in its placeholder.
 */
#include "gamewindow/actionbars/actionbarcontextmenutext.h"

namespace marok::gamewindow {

QString assignActionMenuText(bool edit, const char* kindTextId)
{
    return qtTrId(edit ? "actionbar_contextmenu_edit" : "actionbar_contextmenu_assign").arg(qtTrId(kindTextId));
}

}  // namespace marok::gamewindow
