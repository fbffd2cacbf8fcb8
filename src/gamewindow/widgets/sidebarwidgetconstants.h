#pragma once

#include <set>

namespace marok::gamewindow {

// EWidgetType values of the sidebar widgets that can be open several times at once:
// 8 (container) and 1 (battle list).
extern const std::set<int> MULTI_INSTANCE_WIDGET_TYPES;

}  // namespace marok::gamewindow
