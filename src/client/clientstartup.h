#pragma once

namespace marok::client {

// Builds the application, runs its event loop and returns the process's exit code.
int runClient(int argc, char** argv);

}  // namespace marok::client
