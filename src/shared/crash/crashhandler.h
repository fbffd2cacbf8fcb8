#pragma once

#include "shared/crash/crashreportdata.h"
#include "shared/crash/crashreporttemplate.h"
#include "shared/crash/signalreadergate.h"
#include "shared/logging/recentlogmessages.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace shared {

class TCrashSignalHandler;

// The process-wide crash handler: holds the crash-report fields and the log messages of the
// last minute, and when the process crashes writes, beside the dump "<id>.dmp" of the crash
// signal handler, the report "<id>.dmp.json" and, when a session-data provider is set,
// "<id>.dmp.session" into the dump directory.
//
// Entry point: `TCrashHandler::instance().setUp(version, dumpDirectory)` once at start-up (see
// marok::config::setUpCrashHandler), then `setPassOnFlag(false)`.
//
// Every operation is thread-safe. The crash path takes no lock and allocates nothing up to the
// session file: it writes a report prepared whenever a field changes, and the message list,
// which is readable without a lock.
class TCrashHandler
{
public:
    static const QString PRODUCT_NAME;

    static TCrashHandler& instance();

    TCrashHandler();
    virtual ~TCrashHandler();
    TCrashHandler(const TCrashHandler&) = delete;
    TCrashHandler& operator=(const TCrashHandler&) = delete;

    // Installs the crash signal handler for `dumpDirectory` (created when missing; a handler
    // installed before is removed first) and sets "ProductName" and "Version". Throws
    // std::logic_error when another TCrashHandler object holds the process's signal handler.
    void setUp(const QString& versionText, const QString& dumpDirectory);
    // The id of the dump a crash would write now; empty before setUp.
    QString dumpId() const;

    // A copy of the report fields, "LogMessages" included while there are recent messages.
    TCrashReportData crashReportData() const;
    void setReportField(const QString& name, const QString& value);
    // The number of fields removed (0 or 1).
    int removeReportField(const QString& name);

    // Records a message for the report: drops the ones older than a minute, keeps this one.
    void addRecentLogMessage(const QString& text);
    void addRecentLogMessage(const QString& text, quint32 secondsSinceEpoch);

    // Called at the crash, after the report, for the bytes of "<id>.dmp.session". It runs in a
    // dying process: it should only copy what it already holds. An exception is swallowed.
    void setSessionDataProvider(std::function<QByteArray()> provider);
    // While set (as at construction), a crash is passed on to the handlers installed before.
    void setPassOnFlag(bool passOn);
    bool isPassOnFlagSet() const { return m_passOn.load(); }

    // The crash callback's work: writes "<id>.dmp.json" and, with a provider, "<id>.dmp.session"
    // into `dumpDirectory`. Async-signal-safe up to the provider call; never throws. Returns
    // whether the report was written.
    bool onMinidumpWritten(const char* dumpDirectory, const char* dumpId) noexcept;

private:
    struct TPublished
    {
        TCrashReportTemplate reportTemplate;
        std::function<QByteArray()> sessionDataProvider;
    };

    void publishLocked();
    void writeSessionFile(const TPublished& published, const char* dumpDirectory, const char* dumpId) noexcept;

    mutable std::mutex m_mutex;
    std::unique_ptr<TCrashSignalHandler> m_pSignalHandler;
    TCrashReportData m_fields;
    std::function<QByteArray()> m_sessionDataProvider;
    std::atomic<bool> m_passOn{true};

    TSignalReaderGate m_gate;
    TRecentLogMessages m_logMessages{m_gate};
    std::atomic<TPublished*> m_pPublished{nullptr};
    TRetiredList<TPublished> m_retiredPublished;
};

// The crash signal handler's minidump-written callback: records the dump for the report through
// the crash handler in `pContext` (the process-wide one when null) and answers whether the crash
// was handled: false while the handler's pass-on (start-up) flag is set, so that the handlers
// installed before see the crash, else whether the dump was written. Async-signal-safe.
bool minidumpWrittenCallback(const char* dumpFolder, const char* minidumpId, void* pContext, bool succeeded);

}  // namespace shared
