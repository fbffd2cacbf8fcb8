// Crashes on purpose, for the crash-report tests:
//   marok_crashing_child <dump directory> <segv|abort|fpe|ill|bus|fatal> [session]
// Logging goes to <dump directory>/client.log; the crash handler writes into the directory.
#include "shared/crash/crashhandler.h"
#include "shared/logging/logging.h"

#include <QCoreApplication>
#include <QDir>

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

volatile int g_zero = 0;
volatile int g_dividend = 7;
int* volatile g_pNowhere = nullptr;

// Only x86 traps an integer division by zero and only there is __builtin_trap an illegal
// instruction (elsewhere it is a breakpoint or no trap at all); other architectures raise the
// signal, which reaches the same handler.
void raiseFloatingPointException()
{
#if defined(__x86_64__) || defined(__i386__)
    g_zero = g_dividend / g_zero;
#else
    std::raise(SIGFPE);
#endif
}

void raiseIllegalInstruction()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_trap();
#else
    std::raise(SIGILL);
#endif
}

void crash(const char* kind)
{
    if (std::strcmp(kind, "segv") == 0)
        *g_pNowhere = 1;
    else if (std::strcmp(kind, "abort") == 0)
        std::abort();
    else if (std::strcmp(kind, "fpe") == 0)
        raiseFloatingPointException();
    else if (std::strcmp(kind, "ill") == 0)
        raiseIllegalInstruction();
    else if (std::strcmp(kind, "bus") == 0)
        std::raise(SIGBUS);
    else if (std::strcmp(kind, "fatal") == 0)
        qFatal("fatal message on purpose");
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 3)
        return 2;
    const QString dumpDirectory = QString::fromLocal8Bit(argv[1]);
    marok::logging::configureLogging(QDir(dumpDirectory).filePath(QStringLiteral("client.log")));

    shared::TCrashHandler& handler = shared::TCrashHandler::instance();
    handler.setUp(QStringLiteral("13.10.12892"), dumpDirectory);
    handler.setPassOnFlag(false);
    handler.setReportField(QStringLiteral("Character"), QStringLiteral("Sir \"Quote\" \\ Backslash"));
    if (argc > 3 && std::strcmp(argv[3], "session") == 0)
        handler.setSessionDataProvider([] { return QByteArray("session\0recording", 17); });

    qWarning("about to crash with %s", argv[2]);
    crash(argv[2]);
    return 1;
}
