#include "shared/crash/crashsignalhandler.h"

#include "shared/crash/signalsafewriter.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <atomic>
#include <cstdlib>
#include <execinfo.h>
#include <stdexcept>
#include <sys/syscall.h>
#include <unistd.h>

namespace shared {

namespace {

constexpr int HANDLED_SIGNALS[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr int HANDLED_SIGNAL_COUNT = sizeof(HANDLED_SIGNALS) / sizeof(HANDLED_SIGNALS[0]);
// Room for the handler itself and for the session-data provider that runs on it afterwards.
constexpr std::size_t ALTERNATE_STACK_SIZE = 512 * 1024;
constexpr int MAX_BACKTRACE_FRAMES = 128;

std::atomic<TCrashSignalHandler*> s_pInstalledHandler{nullptr};
// Set by the thread that handles a crash; other threads that crash meanwhile wait for the end.
std::atomic<bool> s_crashBeingHandled{false};
struct sigaction s_previousActions[HANDLED_SIGNAL_COUNT];

const char* signalName(int signalNumber)
{
    switch (signalNumber) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGILL:
        return "SIGILL";
    case SIGFPE:
        return "SIGFPE";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "unknown";
    }
}

void installAlternateStack()
{
    static char* s_pStack = nullptr;
    if (!s_pStack)
        s_pStack = static_cast<char*>(std::malloc(ALTERNATE_STACK_SIZE));
    if (!s_pStack)
        return;
    stack_t stack{};
    stack.ss_sp = s_pStack;
    stack.ss_size = ALTERNATE_STACK_SIZE;
    sigaltstack(&stack, nullptr);
}

void restoreActions(bool toDefault)
{
    for (int i = 0; i < HANDLED_SIGNAL_COUNT; ++i) {
        if (toDefault) {
            struct sigaction action
            {
            };
            action.sa_handler = SIG_DFL;
            sigemptyset(&action.sa_mask);
            sigaction(HANDLED_SIGNALS[i], &action, nullptr);
        } else {
            sigaction(HANDLED_SIGNALS[i], &s_previousActions[i], nullptr);
        }
    }
}

}  // namespace

TCrashSignalHandler::TCrashSignalHandler(const QString& dumpDirectory, TCallback callback, void* pContext)
    : m_dumpDirectory(QFile::encodeName(QDir(dumpDirectory).absolutePath()))
    , m_dumpId(QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1())
    , m_dumpPath(QFile::encodeName(dumpFilePath()))
    , m_callback(callback)
    , m_pContext(pContext)
{
    TCrashSignalHandler* pExpected = nullptr;
    if (!s_pInstalledHandler.compare_exchange_strong(pExpected, this))
        throw std::logic_error("a crash signal handler is already installed");

    QDir().mkpath(dumpDirectory);
    // The first backtrace() loads the unwinder; that must not happen inside the handler.
    void* frames[1];
    backtrace(frames, 1);
    installAlternateStack();

    for (int i = 0; i < HANDLED_SIGNAL_COUNT; ++i) {
        struct sigaction action
        {
        };
        action.sa_sigaction = &TCrashSignalHandler::handleSignal;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        for (int signalNumber : HANDLED_SIGNALS)
            sigaddset(&action.sa_mask, signalNumber);
        sigaction(HANDLED_SIGNALS[i], &action, &s_previousActions[i]);
    }
}

TCrashSignalHandler::~TCrashSignalHandler()
{
    TCrashSignalHandler* pExpected = this;
    if (s_pInstalledHandler.compare_exchange_strong(pExpected, nullptr))
        restoreActions(false);
}

QString TCrashSignalHandler::dumpFilePath() const
{
    return QDir(QFile::decodeName(m_dumpDirectory)).filePath(dumpId() + QStringLiteral(".dmp"));
}

bool TCrashSignalHandler::writeDump(int signalNumber, const siginfo_t* pInfo) const
{
    TSignalSafeWriter writer(m_dumpPath.constData());
    writer.write("crash dump\nsignal: ").writeDecimal(static_cast<std::uint64_t>(signalNumber));
    writer.write(" (").write(signalName(signalNumber)).write(")\ncode: ");
    writer.writeDecimal(static_cast<std::uint64_t>(static_cast<std::int64_t>(pInfo->si_code)));
    writer.write("\nfault address: ").writeHex(reinterpret_cast<std::uintptr_t>(pInfo->si_addr));
    writer.write("\nprocess: ").writeDecimal(static_cast<std::uint64_t>(getpid()));
    writer.write("\nthread: ").writeDecimal(static_cast<std::uint64_t>(syscall(SYS_gettid)));
    writer.write("\n\nbacktrace:\n");
    void* frames[MAX_BACKTRACE_FRAMES];
    const int frameCount = backtrace(frames, MAX_BACKTRACE_FRAMES);
    if (writer.isOk())
        backtrace_symbols_fd(frames, frameCount, writer.fileDescriptor());
    writer.write("\nmemory map:\n").copyFile("/proc/self/maps");
    return writer.close();
}

void TCrashSignalHandler::handleSignal(int signalNumber, siginfo_t* pInfo, void*)
{
    if (s_crashBeingHandled.exchange(true)) {
        // Another thread is writing its report; the process ends when it is done.
        for (;;)
            pause();
    }
    const TCrashSignalHandler* pHandler = s_pInstalledHandler.load();
    bool handled = false;
    if (pHandler) {
        const bool dumpWritten = pHandler->writeDump(signalNumber, pInfo);
        handled = pHandler->m_callback(pHandler->m_dumpDirectory.constData(), pHandler->m_dumpId.constData(),
                                       pHandler->m_pContext, dumpWritten);
    }
    restoreActions(handled);
    // A fault repeats when the faulting instruction runs again; a signal that was sent (abort,
    // kill) must be sent again. It stays blocked until this handler returns.
    if (pInfo->si_code <= 0 || signalNumber == SIGABRT)
        syscall(SYS_tgkill, getpid(), syscall(SYS_gettid), signalNumber);
}

}  // namespace shared
