#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/framework/featurepart.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtGlobal>

#include <memory>

namespace marok::game {
class IGameSession;
}
namespace marok::gameactions {
class IGameAction;
}
namespace shared {
class IClockService;
}

namespace marok::gamewindow {

// What one opening of the report dialog reports.
struct TReportViolationData
{
    QString characterName;
    // The reported statement or text.
    QString statement;
    quint32 hirelingReference = 0;
    quint32 statementId = 0;
    quint32 textReference = 0;
};

// The dialog in which the player reports a character for breaking a rule: an offensive name,
// statement, hireling name or text, or bot use. After a report has left, no new one starts for
// ten minutes, unless the server confirms the last one sooner.
class TReportViolationController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString dialogType READ dialogType CONSTANT)
    Q_PROPERTY(QStringList ruleViolationReasons READ ruleViolationReasons CONSTANT)
    Q_PROPERTY(QString selectedReportReasonName READ selectedReportReasonName NOTIFY selectedReportReasonChanged)
    Q_PROPERTY(
        QString selectedReportReasonDescription READ selectedReportReasonDescription NOTIFY selectedReportReasonChanged)
    Q_PROPERTY(bool reportReasonSelected READ isReportReasonSelected NOTIFY selectedReportReasonChanged)
    Q_PROPERTY(QString reportedCharacterName READ reportedCharacterName CONSTANT)
    Q_PROPERTY(QString reportedStatement READ reportedStatement CONSTANT)

public:
    static const QUrl DIALOG_URL;
    // Time after a sent report before the next one may start.
    static constexpr qint64 REPORT_LOCK_MILLISECONDS = 600 * 1000;

    TReportViolationController(std::shared_ptr<::shared::IClockService> pClock, QQmlEngine* pEngine,
                               QQuickItem* pParentItem);
    ~TReportViolationController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    void handleGameAction(const std::shared_ptr<gameactions::IGameAction>& pGameAction);

    void createDialogItem() override;

    // "name", "statement", "bot", "hireling" or "text"; empty for a kind outside them.
    QString dialogType() const;
    QStringList ruleViolationReasons() const;
    QString selectedReportReasonName() const { return m_selectedReasonName; }
    QString selectedReportReasonDescription() const { return m_selectedReasonDescription; }
    bool isReportReasonSelected() const { return m_selectedReason >= 0; }
    QString reportedCharacterName() const { return m_reportData.characterName; }
    QString reportedStatement() const { return m_reportData.statement; }
    int reportKind() const { return m_reportKind; }

    Q_INVOKABLE void submitReport(const QString& Comment, const QString& Translation);
    Q_INVOKABLE void cancelReport();
    Q_INVOKABLE void selectReportReason(int ModelIndex);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void selectedReportReasonChanged();

private Q_SLOTS:
    void onRuleViolationReportConfirmedByServer();

private:
    void showReport(int kind, const TReportViolationData& data);
    bool isReportLocked() const;
    void publishReportTooSoon();

    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_connections;
    int m_reportKind = 0;
    TReportViolationData m_reportData;
    QString m_selectedReasonName;
    QString m_selectedReasonDescription;
    int m_selectedReason = -1;
    // The clock's monotonic time of the last sent report; none while unset.
    bool m_hasLastReport = false;
    qint64 m_lastReportMilliseconds = 0;
};

using TReportViolationPart = TControllerPart<TReportViolationController>;

// The dialog with its router connections: it hears the report actions and publishes its notices.
std::unique_ptr<TReportViolationPart> createReportViolationPart(const TFeaturePartContext& context,
                                                                std::shared_ptr<::shared::IClockService> pClock);

}  // namespace marok::gamewindow
