#pragma once

#include <QString>

namespace marok::client {

// The text that tells the user why the client did not start.
QString startFailureText(const QString& reason);

// Shows startFailureText(reason) in a message box of its own (a start that fails has no main
// window to show it in) and returns once the user closed it. Needs a QApplication. The box is
// logged ("Shown to the user: ...") once it has been drawn. With MAROK_EXIT_AFTER_START set it
// closes by itself then, so that scripts and tests need no click.
void showStartFailureMessage(const QString& reason);

}  // namespace marok::client
