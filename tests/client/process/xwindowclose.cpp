/*
 * Sends one client message to a window over a short connection of its own.
 */
#include "xwindowclose.h"

// Xlib's macros (Bool, Status, ...) must reach no other source: compiled on its own.
#include <X11/Xlib.h>

namespace marok::client::test {

bool askXWindowToClose(const QString& displayName, unsigned long windowId)
{
    Display* pDisplay = XOpenDisplay(displayName.toLocal8Bit().constData());
    if (pDisplay == nullptr)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = windowId;
    event.xclient.message_type = XInternAtom(pDisplay, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(pDisplay, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the message goes to the client that created the window, whatever
    // events it selected.
    const bool sent = XSendEvent(pDisplay, windowId, False, NoEventMask, &event) != 0;
    // Waits until the server has processed the request, which XSendEvent only queues.
    XSync(pDisplay, False);
    XCloseDisplay(pDisplay);
    return sent;
}

}  // namespace marok::client::test
