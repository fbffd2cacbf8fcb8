#pragma once

#include <QtGlobal>

namespace marok::gamewindow {

// A sidebar's number: right sidebars 0, 1, ... and left ones 100, 101, ... in the order they
// opened; on each side the highest number is the sidebar next to the game window.
using TSidebarID = quint8;

constexpr TSidebarID FIRST_RIGHT_SIDEBAR_ID = 0;
constexpr TSidebarID FIRST_LEFT_SIDEBAR_ID = 100;
// No sidebar: a widget that is in none, or a request to place a widget wherever it fits.
constexpr TSidebarID NO_SIDEBAR_ID = 255;

}  // namespace marok::gamewindow
