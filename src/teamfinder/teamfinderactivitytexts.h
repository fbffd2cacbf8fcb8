#pragma once

#include "teamfinder/teamfindertypes.h"

#include <QString>

namespace marok::teamfinder {

class TTeamfinderActivityNameResolver;

// The kind of an activity, 0 (none) to 4 (other).
int getActivityType(const TTeamActivity& activity);
// The translated name of a kind; "dummy_unknown" for none and anything unknown.
QString activityTypeName(int kind);
// The main text of an activity: its boss, hunting ground or quest, trimmed. A quest missing from
// the quest table gives an empty text.
QString activityName(const TTeamActivity& activity, const TTeamfinderActivityNameResolver& resolver);
// The second text of a hunt: the text stored with its sub-area or area; empty for other kinds.
QString activityAreaText(const TTeamActivity& activity, const TTeamfinderActivityNameResolver& resolver);

}  // namespace marok::teamfinder
