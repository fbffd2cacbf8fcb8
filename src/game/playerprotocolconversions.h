#pragma once

#include "game/selectoutfitdialogdata.h"
#include "shared/geometry/creaturemovedirection.h"

namespace marok::game {

// The fixed tables between protocol values and the client's own. A value outside its table
// throws std::runtime_error "unhandled enum value", a direction std::invalid_argument
// "Invalid direction".
EDialogMode dialogModeFromProtocol(int protocolMode);
EOutfitType outfitTypeFromProtocol(int protocolType);
int stepDirectionFromMoveDirection(marok::creatures::ECreatureMoveDirection direction);
// The identity on the listed values: vocation 0..4, attack mode 1..3, PvP mode 0..3,
// tournament playtime type 0..2, damage type 0..11.
int vocationFromProtocol(int protocolVocation);
int attackModeFromProtocol(int protocolAttackMode);
int pvpModeFromProtocol(int protocolPvpMode);
int tournamentPlaytimeTypeFromProtocol(int protocolType);
int damageTypeFromProtocol(int protocolDamageType);
// Blessing bit values 1..256 ("Invalid enum value"); completion 1, 2, 3 to 0, 1, 2
// ("invalid enum value"); both std::invalid_argument.
int blessingFromProtocol(int protocolBlessing);
int blessingCompletionFromProtocol(int protocolCompletion);

}  // namespace marok::game
