#pragma once

#include <QByteArray>
#include <QString>

#include <signal.h>

namespace shared {

// The process's crash-reporting client: catches SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT on an
// alternate stack, writes "<id>.dmp" into the dump directory (signal, faulting address, a
// backtrace and the memory map for symbolising it) and then calls the callback with the
// directory, the id and whether the dump was written. Everything on that road must be
// async-signal-safe. Afterwards the crash goes on: to the handlers that were installed before
// when the callback returns false ("not handled"), else to the default action, which ends the
// process.
//
// One instance at a time may be installed; the destructor restores the previous handlers.
// The id is a GUID chosen when the handler is created. The alternate stack belongs to the
// thread that creates the handler (the GUI thread); a stack overflow on another thread ends
// the process without a dump.
class TCrashSignalHandler
{
public:
    using TCallback = bool (*)(const char* dumpDirectory, const char* dumpId, void* pContext, bool dumpWritten);

    // Throws std::logic_error when another handler is installed.
    TCrashSignalHandler(const QString& dumpDirectory, TCallback callback, void* pContext);
    ~TCrashSignalHandler();
    TCrashSignalHandler(const TCrashSignalHandler&) = delete;
    TCrashSignalHandler& operator=(const TCrashSignalHandler&) = delete;

    QString dumpId() const { return QString::fromLatin1(m_dumpId); }
    QString dumpFilePath() const;

private:
    static void handleSignal(int signalNumber, siginfo_t* pInfo, void* pUserContext);
    bool writeDump(int signalNumber, const siginfo_t* pInfo) const;

    const QByteArray m_dumpDirectory;
    const QByteArray m_dumpId;
    const QByteArray m_dumpPath;
    const TCallback m_callback;
    void* const m_pContext;
};

}  // namespace shared
