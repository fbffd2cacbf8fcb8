#pragma once

namespace marok::client {

// Registers the main window's and the dialogs' QML files and the English texts built into the
// client library.
void initClientQmlResources();

}  // namespace marok::client
