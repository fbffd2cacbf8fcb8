#pragma once

#include <QString>

namespace marok::client {

// Qt ends the process with a long generic text (exit by abort) when the application object
// finds no display it can open, before the client's own logging exists. While the guard is on,
// such a fatal message becomes one line on standard error and in `logFilePath`, and the process
// exits with code 1; Qt's other messages meanwhile are held back and passed on when the guard
// ends. Not nested; the application's constructor ends it before it installs its own logging.
void startApplicationConstructionGuard(const QString& logFilePath);
void endApplicationConstructionGuard();

// The text of that one line.
QString noDisplayText(const QString& platform, const QString& display);

// client.log of the installation the running executable belongs to, found without an
// application object: <executable's directory>/../log/client.log.
QString logFilePathOfThisInstallation();

}  // namespace marok::client
