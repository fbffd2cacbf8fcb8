#include "gamewindow/crashreport/crashreportpart.h"

#include "shared/crash/pendingcrashreport.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QQuickItem>
#include <QtDebug>

#include <exception>

namespace marok::gamewindow {

namespace {

std::unique_ptr<marok::shared::TPendingCrashReport> findOldestReport(
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper)
{
    // A damaged crash-dump directory must not keep the client from starting.
    try {
        return marok::shared::TPendingCrashReport::findOldest(std::move(pFileSystemHelper));
    } catch (const std::exception& error) {
        qCritical() << "The crash report of the previous run could not be read:" << error.what();
        return nullptr;
    }
}

}  // namespace

TCrashReportPart::TCrashReportPart(const TFeaturePartContext& context,
                                   std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper)
    : m_pPendingReport(findOldestReport(std::move(pFileSystemHelper)))
{
    if (!m_pPendingReport)
        return;
    m_pDialogController = std::make_unique<TCrashReportDialogController>(context.pEngine, context.pDialogPlaceholder);
    m_pDialogController->setCrashReportData(m_pPendingReport->reportData());
}

TCrashReportPart::~TCrashReportPart() = default;

void TCrashReportPart::offer()
{
    if (m_pDialogController)
        m_pDialogController->showDialog();
}

bool TCrashReportPart::send(const QUrl& receiver, bool fullReport)
{
    if (!m_pPendingReport)
        return false;
    // The dialog keeps the player's comment in its data.
    const QString comment = m_pDialogController
        ? m_pDialogController->getCrashReportData().value(QStringLiteral("Comment"))
        : QString();
    return m_pPendingReport->send(receiver, comment, fullReport);
}

void TCrashReportPart::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // The report is of an earlier run: no session changes it.
    static_cast<void>(pGameSession);
}

}  // namespace marok::gamewindow
