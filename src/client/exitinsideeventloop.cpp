#include "client/exitinsideeventloop.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>

namespace marok::client {

namespace {

// Made once and never destroyed: it must outlive every static object whose destruction the
// handler comes before.
std::function<void()>& exitHandler()
{
    static auto* pHandler = new std::function<void()>();
    return *pHandler;
}

void onExit()
{
    std::function<void()> handler;
    std::swap(handler, exitHandler());
    if (!handler)
        return;
    try {
        handler();
    } catch (...) {
        // Nothing may stop the end below; the handler logs its own failures.
    }
    std::fflush(nullptr);
    std::_Exit(EXIT_INSIDE_EVENT_LOOP_CODE);
}

QtMessageHandler previousMessageHandler = nullptr;

// Qt's X11 platform logs this just before it calls exit(). Ending here comes before every
// atexit handler: those registered after ours (graphics drivers, objects made late) would
// otherwise run first, under threads that still use what they tear down.
void watchForLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (previousMessageHandler != nullptr)
        previousMessageHandler(type, context, message);
    if (type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke")))
        onExit();
}

}  // namespace

void setExitInsideEventLoopHandler(std::function<void()> handler)
{
    static std::once_flag registered;
    std::call_once(registered, [] {
        // Registered after the static objects made so far, so it runs before they are destroyed.
        std::atexit(&onExit);
        previousMessageHandler = qInstallMessageHandler(&watchForLostDisplay);
    });
    exitHandler() = std::move(handler);
}

void clearExitInsideEventLoopHandler()
{
    exitHandler() = nullptr;
}

}  // namespace marok::client
