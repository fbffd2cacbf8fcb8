/*
 * Turns the session's tracked quest flags into row objects for QML and sends untrack and
 * open-quest-log requests out as game actions. A change signal from the quest log storage rebuilds
 * the whole list; between rebuilds the frame update only judges the highlight of the existing rows
 * again. Both paths set m_highlightPending, which is true while at least one row is highlighted
 * and otherwise lets the frame update return at once. Untracking leaves the list alone: rows
 * disappear when the storage announces its new flags.
 */
#include "gamewindow/questlog/questtrackerwidgetcontroller.h"

#include "game/igamesession.h"
#include "gameactions/cyclopediaactions.h"
#include "gameactions/gameaction.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentries.h"
#include "gamewindow/framework/qmlobjectlist.h"
#include "questlog/questlogstorage.h"
#include "shared/clock/clockservice.h"

#include <QtDebug>

#include <algorithm>
#include <tuple>

namespace marok::gamewindow {

using gameactions::TGameActionChangeTrackedQuestflags;

// updatedAt() reads m_lastUpdateTime, so that member must stay declared before m_updated: members
// are initialised in the order of their declaration, not in the order written here.
TQuestTrackerInfo::TQuestTrackerInfo(const questlog::TTrackedQuestFlag& flag, qint64 now)
    : m_questflagId(flag.QuestflagId)
    , m_questLineName(flag.QuestLineName)
    , m_questLinePart(flag.Name)
    , m_description(flag.Description)
    , m_lastUpdateTime(flag.UpdateTime)
    , m_updated(updatedAt(now))
{
}

QString TQuestTrackerInfo::tooltip() const
{
    return QStringLiteral("%1 / %2").arg(m_questLineName, m_questLinePart);
}

bool TQuestTrackerInfo::updatedAt(qint64 now) const
{
    // The limit is inclusive: a flag changed at 10000 is highlighted at 15000 and no longer at
    // 15001. An update time ahead of `now` gives a negative difference and counts as recent too.
    return now - m_lastUpdateTime <= HIGHLIGHT_MILLISECONDS;
}

bool TQuestTrackerInfo::refreshUpdated(qint64 now)
{
    const bool updated = updatedAt(now);
    // The signal goes out only on a real change, so calling this every frame does not make QML
    // read the property again each time.
    if (updated != m_updated) {
        m_updated = updated;
        Q_EMIT updatedChanged();
    }
    return updated;
}

const char* const TQuestTrackerWidgetController::WIDGET_URL = "qrc:/qml/questtrackerwidget.qml";

TQuestTrackerWidgetController::TQuestTrackerWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
        QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
        widgetContentOptionsAccess(&config::TSidebarOptions::questTrackerWidgetOptionsChanged,
                                   &config::TSidebarOptions::getQuestTrackerWidgetOptions,
                                   &config::TSidebarOptions::setQuestTrackerWidgetOptions))
{
    publishControllerToItem();
}

TQuestTrackerWidgetController::~TQuestTrackerWidgetController()
{
    // The storage is shared and may outlive this controller. With the connections cut first, no
    // change can start a rebuild while the rows are being given up.
    m_SessionConnections.disconnectAll();
    // The rows are created without a parent, so the controller has to hand them over for deletion
    // itself.
    deleteQmlObjectsLater(m_questTrackerList);
}

void TQuestTrackerWidgetController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    TContentOptionsWidgetController::connectToGameSession(pGameSession);
    m_pQuestLogStorage = pGameSession ? pGameSession->getQuestLogStorage() : nullptr;
    m_pClock = pGameSession ? pGameSession->getClockService() : nullptr;
    if (m_pQuestLogStorage)
        m_SessionConnections.addConnection(connect(m_pQuestLogStorage.get(),
                                                   &questlog::TQuestLogStorage::trackedQuestFlagsChanged, this,
                                                   &TQuestTrackerWidgetController::onTrackedQuestFlagsChanged));
    // The signal reports later changes only, so the flags already tracked are fetched here.
    // Without a session this empties the list left by the last one.
    onTrackedQuestFlagsChanged();
}

qint64 TQuestTrackerWidgetController::now() const
{
    // Without a session the storage is null as well, so there are no flags to compare with this 0.
    return m_pClock ? m_pClock->currentTimestampMilliseconds() : 0;
}

void TQuestTrackerWidgetController::onTrackedQuestFlagsChanged()
{
    std::vector<questlog::TTrackedQuestFlag> flags;
    if (m_pQuestLogStorage)
        flags = m_pQuestLogStorage->getTrackedQuestFlags();
    // The part name decides only between equal quest lines: ("A", "2") comes before ("B", "1").
    // Flags equal in both keep the storage's order.
    std::stable_sort(flags.begin(), flags.end(),
                     [](const questlog::TTrackedQuestFlag& left, const questlog::TTrackedQuestFlag& right) {
                         return std::tie(left.QuestLineName, left.Name) < std::tie(right.QuestLineName, right.Name);
                     });
    // Read once, so that all rows of this rebuild are judged at the same moment.
    const qint64 currentTime = now();
    QList<QObject*> items;
    bool highlighted = false;
    for (const questlog::TTrackedQuestFlag& flag : flags) {
        auto* pInfo = new TQuestTrackerInfo(flag, currentTime);
        highlighted = highlighted || pInfo->isUpdated();
        items.append(pInfo);
    }
    // Set before the list is replaced, so that a receiver of questTrackerListChanged finds the
    // value that belongs to the new rows.
    m_highlightPending = highlighted;
    replaceQmlObjectList(m_questTrackerList, std::move(items), [this] { Q_EMIT questTrackerListChanged(); });
}

void TQuestTrackerWidgetController::triggerUpdate()
{
    // As time moves on a highlight can only end. Once no row has one, nothing can change before
    // the next rebuild.
    if (!m_highlightPending)
        return;
    const qint64 currentTime = now();
    bool highlighted = false;
    // refreshUpdated() stands left of the ||, so it runs for each row. The other way round, the
    // first highlighted row would keep the later ones from being refreshed. The cast relies on the
    // list being filled with TQuestTrackerInfo objects alone.
    for (QObject* pItem : qAsConst(m_questTrackerList))
        highlighted = static_cast<TQuestTrackerInfo*>(pItem)->refreshUpdated(currentTime) || highlighted;
    m_highlightPending = highlighted;
}

void TQuestTrackerWidgetController::requestOpenQuestLogDialog()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(OPEN_QUEST_LOG_ACTION));
}

void TQuestTrackerWidgetController::publishUntrack(std::vector<quint16> questflagIds)
{
    Q_EMIT publishGameAction(std::make_shared<TGameActionChangeTrackedQuestflags>(
        std::move(questflagIds), TGameActionChangeTrackedQuestflags::Untrack));
}

void TQuestTrackerWidgetController::removeAllTrackedQuestflags()
{
    if (!m_pQuestLogStorage)
        return;
    // The ids come from the storage, not from the rows. With nothing tracked the action still goes
    // out, with an empty list.
    std::vector<quint16> ids;
    for (const questlog::TTrackedQuestFlag& flag : m_pQuestLogStorage->getTrackedQuestFlags())
        ids.push_back(flag.QuestflagId);
    publishUntrack(std::move(ids));
}

void TQuestTrackerWidgetController::removeTrackedQuestflag(int QuestflagIDRaw)
{
    if (!m_pQuestLogStorage)
        return;
    // Only a tracked flag's own id: cut to 16 bits, another number could untrack another flag.
    const auto flags = m_pQuestLogStorage->getTrackedQuestFlags();
    // The full int is compared, so 65537 is not taken for flag 1, whose number its low 16 bits
    // hold. After a match the cast below loses nothing.
    const bool tracked = std::any_of(
        flags.begin(), flags.end(),
        [QuestflagIDRaw](const questlog::TTrackedQuestFlag& flag) { return flag.QuestflagId == QuestflagIDRaw; });
    if (!tracked) {
        qWarning() << "Quest tracker: quest flag" << QuestflagIDRaw << "is not tracked; nothing to remove";
        return;
    }
    publishUntrack({static_cast<quint16>(QuestflagIDRaw)});
}

void TQuestTrackerWidgetController::requestConfigurationContextMenu()
{
    if (!m_pQuestLogStorage)
        return;
    TContextMenuController* pMenu = clearedSharedContextMenu();
    if (pMenu == nullptr)
        return;
    addMenuEntry(*pMenu, qtTrId("quest_tracker_track_new"), this, [this] { requestOpenQuestLogDialog(); });
    addMenuEntry(*pMenu, qtTrId("quest_tracker_remove_all"), this, [this] { removeAllTrackedQuestflags(); });
    pMenu->showContextMenu();
}

void TQuestTrackerWidgetController::onShowContextMenuForQuestflag(int QuestflagIDRaw)
{
    if (!m_pGameSession)
        return;
    TContextMenuController* pMenu = clearedSharedContextMenu();
    if (pMenu == nullptr)
        return;
    // The entry keeps the id, not the row, because a rebuild may replace the row while the menu is
    // open. removeTrackedQuestflag() checks again that the flag is still tracked.
    addMenuEntry(*pMenu, qtTrId("quest_tracker_remove_tracked"), this,
                 [this, QuestflagIDRaw] { removeTrackedQuestflag(QuestflagIDRaw); });
    pMenu->showContextMenu();
}

// The frame's timestamp is not used: the highlight is judged by the clock service, through now().
void TQuestTrackerWidgetController::updateEveryFrame(::shared::TMilliseconds)
{
    triggerUpdate();
}

}  // namespace marok::gamewindow
