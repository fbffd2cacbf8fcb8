#pragma once

#include <QtGlobal>

namespace marok::gamewindow {

// The number of a battle list widget. It is declared here, below the game window, because the
// per-character sidebar options key their battle lists by it.
using TBattleListID = quint8;

// The numbers given to the lists that the sidebar options create when a character has none.
constexpr TBattleListID DEFAULT_PARTY_VIEW_BATTLE_LIST_ID = 253;
constexpr TBattleListID DEFAULT_PRIMARY_BATTLE_LIST_ID = 254;
// No list in particular: any free number.
constexpr TBattleListID NO_BATTLE_LIST_ID = 255;
// The open lists are numbered from 0 below this.
constexpr TBattleListID MAX_OPEN_BATTLE_LISTS = 20;

}  // namespace marok::gamewindow
