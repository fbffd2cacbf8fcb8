#pragma once

#include <QString>

namespace shared {

// Temporary files that must go even when the process ends without destroying its objects, as
// it does when the display is lost. Their owners remove them as usual; the abrupt end removes
// those still listed.
void listTemporaryFileForAbruptEnd(const QString& path);
void unlistTemporaryFileForAbruptEnd(const QString& path);
void removeTemporaryFilesListedForAbruptEnd();

}  // namespace shared
