#pragma once

namespace marok::gamewindow {

// Whether caps lock is toggled on, read from the X server's keyboard indicators; false on
// platforms other than xcb and when no display can be opened.
bool isCapsLockToggledOn();

}  // namespace marok::gamewindow
