#pragma once

#include <functional>

namespace marok::client {

// The code the process ends with when exit() is called while the application runs.
constexpr int EXIT_INSIDE_EVENT_LOOP_CODE = 1;

// Qt's X11 platform calls exit() from inside the event loop when the connection to the display
// breaks: no destructor of the application runs, and static destruction would then destroy
// objects that still hold QML items after parts of Qt they need are gone (a crash). While a
// handler is set, such an exit() runs it (to log and save what must not be lost) and then ends
// the process with EXIT_INSIDE_EVENT_LOOP_CODE before any static object is destroyed; when Qt
// logs the broken connection it does so at once, before exit() runs anything. The handler must
// not touch the windows or QML: their display is gone. Set after logging is configured, whose
// message handler it wraps.
void setExitInsideEventLoopHandler(std::function<void()> handler);
// After the application's own orderly end, when exit() is the normal end again.
void clearExitInsideEventLoopHandler();

}  // namespace marok::client
