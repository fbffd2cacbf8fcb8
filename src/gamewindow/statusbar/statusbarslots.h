#pragma once

#include "game/statusbarstorage.h"

namespace marok::gamewindow {

// One value the status bar can show: its flag in the character's settings, the player-data
// skill kind that feeds it and the text id of its context-menu entry.
struct TStatusBarSlot
{
    game::TStatusbarStorage::EShowFlag showFlag;
    int skillKind;
    const char* menuTextId;
};

// The slot at a display index (0 experience, 1 to 8 the skills, in the bar's order); null for
// any other index.
const TStatusBarSlot* statusBarSlot(int displayIndex);

}  // namespace marok::gamewindow
