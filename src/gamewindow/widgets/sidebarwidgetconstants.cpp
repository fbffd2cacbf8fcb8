/*
 * Holds the one definition behind the header's extern set.
 */
#include "gamewindow/widgets/sidebarwidgetconstants.h"

namespace marok::gamewindow {

const std::set<int> MULTI_INSTANCE_WIDGET_TYPES = {8, 1};

}  // namespace marok::gamewindow
