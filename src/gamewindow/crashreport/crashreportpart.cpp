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
    QObject::connect(m_pDialogController.get(), &TCrashReportDialogController::crashReportDeclined,
                     m_pDialogController.get(), [this] { decline(); });
}

TCrashReportPart::~TCrashReportPart() = default;

void TCrashReportPart::offer()
{
    if (!m_pDialogController)
        return;
    // A dialog that cannot be made must not keep the client from starting.
    try {
        m_pDialogController->showDialog(std::make_shared<::shared::TCrashReportData>(m_pPendingReport->reportData()));
    } catch (const std::exception& error) {
        qCritical() << "The crash report dialog cannot be shown:" << error.what();
    }
}

bool TCrashReportPart::send(const QUrl& receiver, bool fullReport)
{
    if (!m_pPendingReport)
        return false;
    // The dialog keeps the player's comment in its data.
    const auto& pData = m_pDialogController ? m_pDialogController->getCrashReportData() : nullptr;
    const QString comment = pData ? pData->value(QStringLiteral("Comment")) : QString();
    return m_pPendingReport->send(receiver, comment, fullReport);
}

void TCrashReportPart::decline()
{
    if (m_pPendingReport)
        m_pPendingReport->discard();
}

void TCrashReportPart::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // The report is of an earlier run: no session changes it.
    static_cast<void>(pGameSession);
}

}  // namespace marok::gamewindow
