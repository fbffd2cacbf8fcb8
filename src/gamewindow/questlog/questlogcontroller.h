#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/framework/featurepart.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QUrl>

#include <memory>

namespace marok::game {
class IGameSession;
}
namespace marok::gameactions {
class IGameAction;
}
namespace marok::questlog {
struct TQuestLine;
}

namespace marok::gamewindow {

// The quest log: the character's quest lines sorted by name, the parts of the line the player
// opened, and whether the selected part is tracked in the quest tracker. The lines are fetched
// each time the dialog shows, a line's parts each time it is opened; tracking goes through the
// session's quest log game-action handler.
class TQuestLogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> questLines READ questLines NOTIFY questLinesChanged)
    Q_PROPERTY(QList<QObject*> selectedQuestLineParts READ selectedQuestLineParts NOTIFY selectedQuestLinePartsChanged)
    Q_PROPERTY(bool canTrackAdditionalQuestflags READ canTrackAdditionalQuestflags NOTIFY trackingChanged)
    Q_PROPERTY(bool isTracked READ isTracked NOTIFY trackingChanged)
    Q_PROPERTY(int selectedQuestflagID READ selectedQuestflagID NOTIFY trackingChanged)

public:
    static const QUrl DIALOG_URL;
    static constexpr int OPEN_QUEST_LOG_ACTION = 147;
    static constexpr int QUEST_TRACKER_WIDGET = 10;
    static constexpr int NO_PARTICULAR_SIDEBAR = 255;

    TQuestLogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TQuestLogController() override;

    // The new session, or none: the open dialog goes either way.
    void connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession);

    void createDialogItem() override;

    QList<QObject*> questLines() const { return m_questLines; }
    QList<QObject*> selectedQuestLineParts() const { return m_selectedQuestLineParts; }
    bool isTracked() const;
    int selectedQuestflagID() const { return m_selectedQuestflagId; }
    int requestedQuestLineID() const { return m_requestedQuestLineId; }

    Q_INVOKABLE void closeButtonPressed();
    Q_INVOKABLE void questLineDetailsRequest(int QuestLineID);
    Q_INVOKABLE void setTrackingOfQuestflag(bool IsTracked);
    Q_INVOKABLE bool canTrackAdditionalQuestflags() const;
    Q_INVOKABLE void selectedQuestflag(int QuestflagID);
    Q_INVOKABLE void questTrackerButtonPressed();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void questLinesChanged();
    void selectedQuestLinePartsChanged();
    void trackingChanged();

public Q_SLOTS:
    void showDialog() override;
    void onQuestLinesChanged();
    void onQuestLinePartsChanged(const marok::questlog::TQuestLine& UpdatedQuestLine);
    void onTrackedQuestFlagsChanged();
    void onCharacterConfigurationLoaded();
    // Opens on the open-quest-log action; other actions are ignored.
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    void clearSelectedQuestLineParts();

    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_sessionConnections;
    int m_requestedQuestLineId = 0;
    QList<QObject*> m_questLines;
    QList<QObject*> m_selectedQuestLineParts;
    int m_selectedQuestflagId = 0;
};

using TQuestLogPart = TControllerPart<TQuestLogController>;

// The quest log, publishing to the client's router and opened by its open-quest-log action.
std::unique_ptr<TQuestLogPart> createQuestLogPart(const TFeaturePartContext& context);

}  // namespace marok::gamewindow
