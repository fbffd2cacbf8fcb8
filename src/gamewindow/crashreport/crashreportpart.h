#pragma once

#include "gamewindow/crashreport/crashreportdialogcontroller.h"
#include "gamewindow/framework/featurepart.h"

#include <QUrl>

#include <memory>

namespace marok::shared {
class TMarokFileSystemHelper;
class TPendingCrashReport;
}  // namespace marok::shared

namespace marok::gamewindow {

// The crash report of the previous run: found at the start when the crash-dump directory holds
// a dump, offered in its dialog and posted when the player answers.
class TCrashReportPart : public IFeaturePart
{
public:
    // Looks for the oldest dump; a damaged crash-dump directory is logged and offers nothing.
    TCrashReportPart(const TFeaturePartContext& context,
                     std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper);
    ~TCrashReportPart() override;

    // Both none when there is nothing to offer.
    TCrashReportDialogController* dialogController() const { return m_pDialogController.get(); }
    marok::shared::TPendingCrashReport* pendingReport() const { return m_pPendingReport.get(); }

    // Shows the dialog, when there is a report.
    void offer();
    // Posts the report with the player's comment from the dialog; false when nothing was sent.
    bool send(const QUrl& receiver, bool fullReport);
    // The player declined: the crash's files go, so that it is not offered again.
    void decline();

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;

private:
    std::unique_ptr<marok::shared::TPendingCrashReport> m_pPendingReport;
    std::unique_ptr<TCrashReportDialogController> m_pDialogController;
};

}  // namespace marok::gamewindow
