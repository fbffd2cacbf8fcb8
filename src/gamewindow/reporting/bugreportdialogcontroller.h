#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/framework/featurepart.h"
#include "shared/connections/qtconnectionmanager.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace marok::game {
class IGameSession;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

// The bug report: a map bug at a field, a typo in what somebody said, a technical problem or
// anything else. It opens only once the server has allowed the character to report bugs; every
// close resets the form to "other".
class TBugReportDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int preselectedClassificationIndex READ preselectedClassificationIndex CONSTANT)
    Q_PROPERTY(QStringList classifications READ classifications CONSTANT)

public:
    static const QUrl DIALOG_URL;
    static constexpr int CLASSIFICATION_MAP = 0;
    static constexpr int CLASSIFICATION_TYPO = 1;
    static constexpr int CLASSIFICATION_TECHNICAL = 2;
    static constexpr int CLASSIFICATION_OTHER = 3;

    TBugReportDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TBugReportDialogController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    void handleGameAction(const std::shared_ptr<gameactions::IGameAction>& pGameAction);

    void createDialogItem() override;

    int preselectedClassificationIndex() const { return m_preselectedClassification; }
    QStringList classifications() const;

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void requestSendBugReport(int ClassificationIndex, const QString& Comment);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    void showReportOtherDialog();
    void showReportMapBugDialog(const marok::worldmap::TWorldMapCoordinate& ReportedCoordinate);
    void showReportTypoDialog(const QString& SpeakerName, const QString& Text);
    void closeDialog() override;

protected Q_SLOTS:
    void onCanReportBugsSettingReceived(bool CanReportBugs);

private:
    void openForm();
    marok::worldmap::TWorldMapCoordinate reportPosition() const;

    std::shared_ptr<game::IGameSession> m_pGameSession;
    int m_preselectedClassification = CLASSIFICATION_OTHER;
    marok::worldmap::TWorldMapCoordinate m_reportedCoordinate;
    QString m_typoSpeaker;
    QString m_typoText;
    ::shared::TQtConnectionManager m_connections;
    bool m_canReportBugs = false;
};

using TBugReportPart = TControllerPart<TBugReportDialogController>;

// The dialog with its router connections: it hears the report actions and publishes the status
// line when reports are not allowed.
std::unique_ptr<TBugReportPart> createBugReportPart(const TFeaturePartContext& context);

}  // namespace marok::gamewindow
