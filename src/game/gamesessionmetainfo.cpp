/*
 * Holds the base record's defaulted constructor and virtual destructor out of line.
 */
#include "game/gamesessionmetainfo.h"

namespace marok::game {

TGameSessionMetaInfo::TGameSessionMetaInfo() = default;

TGameSessionMetaInfo::~TGameSessionMetaInfo() = default;

}  // namespace marok::game
