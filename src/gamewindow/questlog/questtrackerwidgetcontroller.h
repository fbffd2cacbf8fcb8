#pragma once

#include "gamewindow/sidebar/contentoptionswidgetcontroller.h"

#include <QList>
#include <QObject>
#include <QString>

namespace shared {
class IClockService;
}
namespace marok::questlog {
class TQuestLogStorage;
struct TTrackedQuestFlag;
}  // namespace marok::questlog

namespace marok::gamewindow {

// One tracked quest flag as the quest tracker shows it; `updated` while the server's last change
// to it is at most five seconds old.
class TQuestTrackerInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int questflagID READ questflagID CONSTANT)
    Q_PROPERTY(QString questLineName READ questLineName CONSTANT)
    Q_PROPERTY(QString questLinePart READ questLinePart CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString tooltip READ tooltip CONSTANT)
    Q_PROPERTY(bool updated READ isUpdated NOTIFY updatedChanged)

public:
    static constexpr qint64 HIGHLIGHT_MILLISECONDS = 5000;

    TQuestTrackerInfo(const questlog::TTrackedQuestFlag& flag, qint64 now);

    int questflagID() const { return m_questflagId; }
    QString questLineName() const { return m_questLineName; }
    QString questLinePart() const { return m_questLinePart; }
    QString description() const { return m_description; }
    QString tooltip() const;
    bool isUpdated() const { return m_updated; }
    // Judges the highlight at `now`; emits updatedChanged when it changes. Returns it.
    bool refreshUpdated(qint64 now);

Q_SIGNALS:
    void updatedChanged();

private:
    bool updatedAt(qint64 now) const;

    int m_questflagId;
    QString m_questLineName;
    QString m_questLinePart;
    QString m_description;
    qint64 m_lastUpdateTime;
    bool m_updated;
};

// The sidebar widget of the tracked quest flags, sorted by quest line and part, each with its
// description. A flag the server changed within the last five seconds is highlighted; the frame
// update ends the highlight and does no work while nothing is highlighted. Its menus open the
// quest log and stop tracking one or all flags.
class TQuestTrackerWidgetController : public TContentOptionsWidgetController
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> questTrackerList READ questTrackerList NOTIFY questTrackerListChanged)

public:
    static const char* const WIDGET_URL;
    static constexpr int OPEN_QUEST_LOG_ACTION = 147;

    TQuestTrackerWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TQuestTrackerWidgetController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;

    QList<QObject*> questTrackerList() const { return m_questTrackerList; }
    bool isHighlightPending() const { return m_highlightPending; }

    Q_INVOKABLE void onShowContextMenuForQuestflag(int QuestflagIDRaw);
    Q_INVOKABLE void requestOpenQuestLogDialog();
    Q_INVOKABLE void requestConfigurationContextMenu();

    // What the menus' entries do.
    void removeTrackedQuestflag(int QuestflagIDRaw);
    void removeAllTrackedQuestflags();

Q_SIGNALS:
    void questTrackerListChanged();

public Q_SLOTS:
    // Every frame.
    void triggerUpdate();
    void updateEveryFrame(::shared::TMilliseconds frameTimestamp) override;
    void onTrackedQuestFlagsChanged();

private:
    qint64 now() const;
    void publishUntrack(std::vector<quint16> questflagIds);

    std::shared_ptr<questlog::TQuestLogStorage> m_pQuestLogStorage;
    std::shared_ptr<::shared::IClockService> m_pClock;
    QList<QObject*> m_questTrackerList;
    bool m_highlightPending = false;
};

}  // namespace marok::gamewindow
