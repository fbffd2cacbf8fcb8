/*
 * Fills the prey widget with one row object per prey slot and per hunting task of the connected
 * game session, and opens the prey dialog on request. A session change first empties both lists
 * and drops the old storages, then lets the base class connect; onGameSessionConnected builds the
 * new rows. The two possible-flags are not cached but read from the prey storage, whose signals
 * are passed on to the view.
 */
#include "gamewindow/prey/preywidgetcontroller.h"

#include "game/igamesession.h"
#include "gameactions/dialogactions.h"
#include "gamewindow/prey/preydialogcontroller.h"
#include "gamewindow/prey/preydisplay.h"
#include "gamewindow/prey/preyrenderinfo.h"
#include "gamewindow/prey/singlepreyhuntingtaskcontroller.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preystorage.h"

#include <QLoggingCategory>

namespace marok::gamewindow {

namespace {
Q_LOGGING_CATEGORY(preyWidgetLog, "marok.gamewindow.widgets.prey")

constexpr quint32 PREY_TAB = 0;
// Selects the dialog's page in TGameActionOpenPreyDialog, so the number must agree with what the
// receiver of that action expects.
constexpr quint32 HUNTING_TASKS_TAB = 1;

// The view names the prey enumerations: they are known before it loads.
QUrl preyWidgetUrl(const char* url)
{
    return QUrl(QString::fromLatin1(url));
}
}  // namespace

// A pointer to a literal needs no run-time initialization, so the constructor can read it however
// early it runs.
const char* const TPreyWidgetController::WIDGET_URL = "qrc:/qml/preywidget.qml";

TPreyWidgetController::TPreyWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(preyWidgetUrl(WIDGET_URL), pGameWindowQuickItem, pQmlEngine,
                                      widgetContentOptionsAccess(&config::TSidebarOptions::preyWidgetOptionsChanged,
                                                                 &config::TSidebarOptions::getPreyWidgetOptions,
                                                                 &config::TSidebarOptions::setPreyWidgetOptions))
{
    // Done in the body, when the base class is fully constructed with its view address and options
    // access.
    publishControllerToItem();
}

// The rows' objects are children: they go after the base has taken the widget's view down.
TPreyWidgetController::~TPreyWidgetController() = default;

void TPreyWidgetController::clearLists()
{
    // Each list has its own callback, so the view is told about each of them separately.
    replaceQmlObjectList(m_preyList, [this] { Q_EMIT preyListChanged(); });
    replaceQmlObjectList(m_preyHuntingTaskList, [this] { Q_EMIT preyHuntingTaskListChanged(); });
}

void TPreyWidgetController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // The old rows go first, before the base connects, because onGameSessionConnected only
    // appends; otherwise a second session would add its rows to those of the first.
    clearLists();
    m_pPreyStorage.reset();
    m_pTaskStorage.reset();
    TContentOptionsWidgetController::connectToGameSession(pGameSession);
    // Without a session both flags have become false with the reset storage, and the view must be
    // told here. With one, onGameSessionConnected sends the same signals.
    if (!pGameSession) {
        Q_EMIT bonusRerollPossibleChanged();
        Q_EMIT lockPreyPossibleChanged();
    }
}

void TPreyWidgetController::onGameSessionConnected()
{
    m_pPreyStorage = m_pGameSession->getPreyStorage();
    m_pTaskStorage = m_pGameSession->getPreyHuntingTaskStorage();
    // One clock for all rows, so their countdowns run on the session's time.
    const auto pClock = m_pGameSession->getClockService();
    if (m_pPreyStorage) {
        for (const auto& pPreyData : m_pPreyStorage->getPreys()) {
            // A null slot must be left out, since TPreyRenderInfo throws on null data. With three
            // slots of which the second is empty, the list has two rows, so a row's position is
            // not its prey id.
            if (pPreyData)
                m_preyList.append(new TPreyRenderInfo(pPreyData, pClock, this));
            else
                qCWarning(preyWidgetLog) << "The prey storage holds a slot without data; the widget leaves it out";
        }
    }
    // Sent once after all appends, and also when there is no storage, so the view sees the final
    // list.
    Q_EMIT preyListChanged();
    if (m_pTaskStorage) {
        for (const auto& pTaskData : m_pTaskStorage->getHuntingTasks()) {
            if (pTaskData)
                m_preyHuntingTaskList.append(new TSinglePreyHuntingTaskController(pTaskData, pClock, this));
            else
                qCWarning(preyWidgetLog)
                    << "The hunting-task storage holds a slot without data; the widget leaves it out";
        }
    }
    Q_EMIT preyHuntingTaskListChanged();
    if (m_pPreyStorage) {
        // These connections live in the session's set, apart from the widget's own lifetime,
        // because the storage belongs to one session.
        m_SessionConnections.addConnection(connect(m_pPreyStorage.get(),
                                                   &prey::TPreyStorage::bonusRerollPossibleChanged, this,
                                                   &TPreyWidgetController::bonusRerollPossibleChanged));
        // What the view calls locking a prey is choosing a prey in the storage; the names meet
        // here and in lockPreyPossible.
        m_SessionConnections.addConnection(connect(m_pPreyStorage.get(), &prey::TPreyStorage::choosePreyPossibleChanged,
                                                   this, &TPreyWidgetController::lockPreyPossibleChanged));
    }
    // The storage signals only later changes, so the starting values have to be announced by hand.
    Q_EMIT bonusRerollPossibleChanged();
    Q_EMIT lockPreyPossibleChanged();
}

bool TPreyWidgetController::bonusRerollPossible() const
{
    // No storage, as before a session, reads as not possible.
    return m_pPreyStorage && m_pPreyStorage->isBonusRerollPossible();
}

bool TPreyWidgetController::lockPreyPossible() const
{
    return m_pPreyStorage && m_pPreyStorage->isChoosePreyPossible();
}

void TPreyWidgetController::requestOpenPreyDialog()
{
    // Only publishes the wish to open the dialog; the widget neither creates nor holds it.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenPreyDialog>(PREY_TAB));
}

void TPreyWidgetController::requestOpenPreyHuntingTasksDialog()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenPreyDialog>(HUNTING_TASKS_TAB));
}

}  // namespace marok::gamewindow
