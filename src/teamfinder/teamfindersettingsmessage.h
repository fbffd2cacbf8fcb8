#pragma once

#include "teamfinder/teamfindertypes.h"

namespace marok::protobuf::protocol {
class TeamFinderSettings;
}

namespace marok::teamfinder {

// The team settings of a server message: every field is read, an absent one as 0, and an
// activity kind beyond the five leaves the activity as it was.
void readTeamSettingsFromMessage(TTeamParameters& into, const marok::protobuf::protocol::TeamFinderSettings& message);
// Every field of the settings, each marked present.
void writeTeamSettingsToMessage(marok::protobuf::protocol::TeamFinderSettings& into, const TTeamParameters& parameters);

}  // namespace marok::teamfinder
