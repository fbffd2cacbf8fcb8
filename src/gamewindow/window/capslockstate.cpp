#include "gamewindow/window/capslockstate.h"

#include <QGuiApplication>
#include <QString>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <memory>

namespace marok::gamewindow {

namespace {

constexpr unsigned int CAPS_LOCK_INDICATOR = 0x1;

struct TDisplayCloser
{
    void operator()(Display* pDisplay) const { XCloseDisplay(pDisplay); }
};

// A connection of its own to the display Qt uses, opened at the first question and kept.
Display* display()
{
    static const std::unique_ptr<Display, TDisplayCloser> pDisplay(XOpenDisplay(nullptr));
    return pDisplay.get();
}

}  // namespace

bool isCapsLockToggledOn()
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        return false;
    Display* pDisplay = display();
    if (pDisplay == nullptr)
        return false;
    unsigned int state = 0;
    if (XkbGetIndicatorState(pDisplay, XkbUseCoreKbd, &state) != Success)
        return false;
    return (state & CAPS_LOCK_INDICATOR) != 0;
}

}  // namespace marok::gamewindow
