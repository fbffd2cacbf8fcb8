#pragma once

#include <QString>

namespace marok::client::test {

// Asks the window `windowId` on the X display `displayName` to close the way a window manager
// does when its close button is pressed (the WM_DELETE_WINDOW protocol message); the test's own
// server runs no window manager. False when the display cannot be opened or the message not sent.
bool askXWindowToClose(const QString& displayName, unsigned long windowId);

}  // namespace marok::client::test
