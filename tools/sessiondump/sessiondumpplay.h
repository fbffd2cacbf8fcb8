#pragma once

#include <QStringList>

namespace marok::tools {

// `marok-sessiondump play URL [--speed X] [--skip-to MS]` (the arguments with the program
// first): plays the dump through the client's
// loader and player on the real clock. Prints "<time> <envelope type>" per message the player
// emits, then "finished"; a loading error goes to standard error. Returns the exit code.
int playSessiondump(const QStringList& arguments);

}  // namespace marok::tools
