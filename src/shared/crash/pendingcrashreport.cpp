#include "shared/crash/pendingcrashreport.h"

#include "shared/crash/crashreportsender.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <exception>

namespace marok::shared {

const QString TPendingCrashReport::REPORT_TYPE_FULL = QStringLiteral("Full");
const QString TPendingCrashReport::REPORT_TYPE_MINIMAL = QStringLiteral("Minimal");

std::unique_ptr<TPendingCrashReport> TPendingCrashReport::findOldest(
    std::shared_ptr<TMarokFileSystemHelper> pFileSystemHelper)
{
    const QString dumpFilePath = pFileSystemHelper->getOldestCrashDumpPath();
    if (dumpFilePath.isEmpty())
        return nullptr;
    return std::make_unique<TPendingCrashReport>(std::move(pFileSystemHelper), dumpFilePath);
}

TPendingCrashReport::TPendingCrashReport(std::shared_ptr<TMarokFileSystemHelper> pFileSystemHelper,
                                         const QString& dumpFilePath, QObject* pParent)
    : QObject(pParent)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_dumpFilePath(dumpFilePath)
    , m_fieldsAsRead(m_pFileSystemHelper->readCrashDumpJson(dumpFilePath))
    , m_pReportData(std::make_shared<::shared::TCrashReportData>(m_fieldsAsRead))
{
    const QString sessionFilePath =
        QFileInfo(dumpFilePath).dir().filePath(m_pFileSystemHelper->getCrashDumpSessionFileName(dumpFilePath));
    m_pSender = std::make_unique<::shared::TCrashReportSender>(dumpFilePath, sessionFilePath, m_pReportData);
    connect(m_pSender.get(), &::shared::TCrashReportSender::sendingFinished, this,
            &TPendingCrashReport::onSendingFinished);
}

TPendingCrashReport::~TPendingCrashReport() = default;

::shared::TCrashReportData TPendingCrashReport::reportData() const
{
    // As read: an offer after a failed upload must not show the last answer's comment and type.
    return m_fieldsAsRead;
}

QString TPendingCrashReport::fullReportContents()
{
    return QStringLiteral(
        "A full report contains the crash dump (the signal, the faulting address, the call stack and the "
        "memory map of the client), the recording of the game session that was running, if any, and the log "
        "lines of the last minute before the crash. A minimal report contains only the report fields: product, "
        "version, machine identifier, operating system, renderer, login and world addresses, character, world, "
        "position, the time of the crash and your comment.");
}

bool TPendingCrashReport::send(const QUrl& url, const QString& comment, bool fullReport)
{
    if (m_pSender->isSending())
        return false;
    ::shared::TCrashReportData& data = *m_pReportData;
    data = m_fieldsAsRead;
    data[QStringLiteral("Comment")] = comment;
    data[QStringLiteral("ReportType")] = fullReport ? REPORT_TYPE_FULL : REPORT_TYPE_MINIMAL;
    if (!fullReport)
        data.remove(QStringLiteral("LogMessages"));
    return m_pSender->send(url, fullReport);
}

void TPendingCrashReport::discard()
{
    if (m_pSender->isSending())
        return;
    deleteCrashFiles();
}

void TPendingCrashReport::onSendingFinished(bool succeeded)
{
    if (succeeded)
        deleteCrashFiles();
    Q_EMIT finished(succeeded);
}

void TPendingCrashReport::deleteCrashFiles()
{
    try {
        m_pFileSystemHelper->deleteAllCrashDumps();
    } catch (const std::exception& error) {
        qCritical() << "Deleting the crash reports failed:" << error.what();
    }
}

}  // namespace marok::shared
