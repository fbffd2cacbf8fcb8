#include "shared/crash/crashhandler.h"

#include "shared/crash/crashsignalhandler.h"
#include "shared/crash/signalsafewriter.h"

#include <QDateTime>

#include <ctime>
#include <unistd.h>

namespace shared {

const QString TCrashHandler::PRODUCT_NAME = QStringLiteral("Marok Client");

namespace {

// Long enough for a provider that copies a recording; a provider stuck on a lock that the
// crashed thread held must not keep the dying process alive.
constexpr unsigned SESSION_PROVIDER_SECONDS = 10;

}  // namespace

TCrashHandler& TCrashHandler::instance()
{
    static TCrashHandler s_instance;
    return s_instance;
}

TCrashHandler::TCrashHandler()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    publishLocked();
}

TCrashHandler::~TCrashHandler()
{
    m_pSignalHandler.reset();
    m_retiredPublished.retire(m_pPublished.exchange(nullptr));
}

void TCrashHandler::setUp(const QString& versionText, const QString& dumpDirectory)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pSignalHandler.reset();
    m_pSignalHandler = std::make_unique<TCrashSignalHandler>(dumpDirectory, &minidumpWrittenCallback, this);
    m_fields[QStringLiteral("ProductName")] = PRODUCT_NAME;
    m_fields[QStringLiteral("Version")] = versionText;
    publishLocked();
}

QString TCrashHandler::dumpId() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pSignalHandler ? m_pSignalHandler->dumpId() : QString();
}

TCrashReportData TCrashHandler::crashReportData() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    TCrashReportData data = m_fields;
    if (!m_logMessages.isEmpty())
        data[TCrashReportTemplate::LOG_MESSAGES_FIELD] = QString::fromUtf8(m_logMessages.toJson());
    return data;
}

void TCrashHandler::setReportField(const QString& name, const QString& value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_fields.contains(name) && m_fields.value(name) == value)
        return;
    m_fields[name] = value;
    publishLocked();
}

int TCrashHandler::removeReportField(const QString& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int removed = m_fields.remove(name);
    if (removed > 0)
        publishLocked();
    return removed;
}

void TCrashHandler::addRecentLogMessage(const QString& text)
{
    addRecentLogMessage(text, static_cast<quint32>(QDateTime::currentSecsSinceEpoch()));
}

void TCrashHandler::addRecentLogMessage(const QString& text, quint32 secondsSinceEpoch)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_logMessages.add(secondsSinceEpoch, text);
}

void TCrashHandler::setSessionDataProvider(std::function<QByteArray()> provider)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sessionDataProvider = std::move(provider);
    publishLocked();
}

void TCrashHandler::setPassOnFlag(bool passOn)
{
    m_passOn.store(passOn);
}

void TCrashHandler::publishLocked()
{
    auto* pPublished = new TPublished{TCrashReportTemplate(m_fields), m_sessionDataProvider};
    m_retiredPublished.retire(m_pPublished.exchange(pPublished));
    m_retiredPublished.freeIfClear(m_gate);
}

bool TCrashHandler::onMinidumpWritten(const char* dumpDirectory, const char* dumpId) noexcept
{
    m_gate.enter();
    const TPublished* pPublished = m_pPublished.load();
    bool reportWritten = false;
    const TSignalSafePath reportPath(dumpDirectory, "/", dumpId, ".dmp.json");
    if (pPublished && !reportPath.isEmpty()) {
        TSignalSafeWriter writer(reportPath.text());
        pPublished->reportTemplate.write(writer, m_logMessages, static_cast<quint64>(std::time(nullptr)));
        reportWritten = writer.close();
    }
    if (pPublished && pPublished->sessionDataProvider)
        writeSessionFile(*pPublished, dumpDirectory, dumpId);
    m_gate.leave();
    return reportWritten;
}

void TCrashHandler::writeSessionFile(const TPublished& published, const char* dumpDirectory,
                                     const char* dumpId) noexcept
{
    const TSignalSafePath sessionPath(dumpDirectory, "/", dumpId, ".dmp.session");
    if (sessionPath.isEmpty())
        return;
    const unsigned previousAlarm = alarm(SESSION_PROVIDER_SECONDS);
    try {
        const QByteArray sessionData = published.sessionDataProvider();
        TSignalSafeWriter writer(sessionPath.text());
        writer.write(sessionData.constData(), static_cast<std::size_t>(sessionData.size()));
        writer.close();
    } catch (...) {
        // The process is going down; a missing session file only makes the report smaller.
    }
    alarm(previousAlarm);
}

bool minidumpWrittenCallback(const char* dumpFolder, const char* minidumpId, void* pContext, bool succeeded)
{
    TCrashHandler& handler = pContext ? *static_cast<TCrashHandler*>(pContext) : TCrashHandler::instance();
    handler.onMinidumpWritten(dumpFolder, minidumpId);
    return handler.isPassOnFlagSet() ? false : succeeded;
}

}  // namespace shared
