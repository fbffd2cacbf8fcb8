#pragma once

#include "input/hotkeyactiontable.h"

namespace marok::chat {

// The hotkey actions that open chat channels; they carry identifiers of this component.
marok::input::THotkeyChatChannelActions hotkeyChatChannelActions();

// Builds the process-wide hotkey action table; called once at start-up, before any game
// window takes keys. Later calls change nothing.
void initHotkeyActionTable();

}  // namespace marok::chat
