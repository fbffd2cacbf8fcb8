/*
 * Keeps QML objects for the quest lines and for the parts of one opened line, and rebuilds them
 * when the session's storage signals a change. Requests leave through the protocol handler and
 * their results are picked up from the storage's signals, so no method here waits for an answer.
 * Two ids steer the rest: the requested line decides which parts are accepted, and the selected
 * flag decides what is tracked and what isTracked reports. Without a session no protocol request
 * leaves and the tracking queries answer false.
 */
#include "gamewindow/questlog/questlogcontroller.h"

#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "gameactions/cyclopediaactions.h"
#include "gameactions/interfaceactions.h"
#include "gamewindow/framework/qmlobjectlist.h"
#include "gamewindow/framework/routedcontroller.h"
#include "questlog/qmlquestline.h"
#include "questlog/questlogprotocolmessagehandler.h"
#include "questlog/questlogstorage.h"

#include <QtDebug>

#include <algorithm>
#include <unordered_set>

namespace marok::gamewindow {

namespace {

using gameactions::TGameActionChangeTrackedQuestflags;

// Plain code-unit order: upper case before lower case, as the server's names come.
template <typename TRecord>
void sortByName(std::vector<TRecord>& records)
{
    // Stable, so records with equal names keep the order they came in. "Rook", "Zoo", "apple" is a
    // sorted result.
    std::stable_sort(records.begin(), records.end(),
                     [](const TRecord& left, const TRecord& right) { return left.Name < right.Name; });
}

}  // namespace

const QUrl TQuestLogController::DIALOG_URL(QStringLiteral("qrc:/qml/QuestlogDialog.qml"));

TQuestLogController::TQuestLogController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
{
}

TQuestLogController::~TQuestLogController()
{
    // Disconnected first, so that no storage signal can rebuild a list whose objects are being
    // deleted. The lists own their items, which are created without a parent.
    m_sessionConnections.disconnectAll();
    qDeleteAll(m_questLines);
    qDeleteAll(m_selectedQuestLineParts);
}

void TQuestLogController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // The old session's dialog and connections go before the pointer is replaced; otherwise
    // signals from the old storage could still fill the lists after the switch.
    closeDialog();
    m_sessionConnections.disconnectAll();
    m_pGameSession = pGameSession;
    if (!m_pGameSession)
        return;
    const auto pStorage = m_pGameSession->getQuestLogStorage();
    if (pStorage) {
        // Cleared before the connections are made, so a signal raised by the clearing does not
        // reach this controller.
        pStorage->clearQuestLines();
        m_sessionConnections.addConnection(connect(pStorage.get(), &questlog::TQuestLogStorage::questLinesChanged, this,
                                                   &TQuestLogController::onQuestLinesChanged));
        m_sessionConnections.addConnection(connect(pStorage.get(), &questlog::TQuestLogStorage::questLinePartsChanged,
                                                   this, &TQuestLogController::onQuestLinePartsChanged));
        m_sessionConnections.addConnection(connect(pStorage.get(),
                                                   &questlog::TQuestLogStorage::trackedQuestFlagsChanged, this,
                                                   &TQuestLogController::onTrackedQuestFlagsChanged));
    }
    // Connected even when there is no storage; the slot checks for that itself.
    if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
        m_sessionConnections.addConnection(
            connect(pConfiguration.get(), &config::TCharacterConfigurationManagerBase::configurationLoadedForCharacter,
                    this, &TQuestLogController::onCharacterConfigurationLoaded));
}

void TQuestLogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

void TQuestLogController::showDialog()
{
    createDialogItem();
    TDialogControllerBase::showDialog();
    if (!m_pGameSession)
        return;
    // Clearing has to precede the request: the other way round, an answer that was already stored
    // would be wiped.
    if (const auto pStorage = m_pGameSession->getQuestLogStorage())
        pStorage->clearQuestLines();
    if (const auto pHandler = m_pGameSession->getQuestLogProtocolMessageHandler())
        pHandler->requestQuestLog();
}

void TQuestLogController::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getType() == OPEN_QUEST_LOG_ACTION)
        showDialog();
}

void TQuestLogController::onQuestLinesChanged()
{
    if (!m_pGameSession || !m_pGameSession->getQuestLogStorage())
        return;
    // Sorting works on a local vector, so the storage keeps its own order.
    std::vector<questlog::TQuestLine> lines = m_pGameSession->getQuestLogStorage()->getQuestLines();
    sortByName(lines);
    QList<QObject*> items;
    for (const questlog::TQuestLine& line : lines)
        items.append(new questlog::TQmlQuestLine(line));
    // The notifier is handed over instead of being emitted here, which leaves its place in the
    // exchange of old and new objects to the helper.
    replaceQmlObjectList(m_questLines, std::move(items), [this] { Q_EMIT questLinesChanged(); });
}

void TQuestLogController::questLineDetailsRequest(int QuestLineID)
{
    // Emptied at once, so the previous line's parts are not shown while the new ones are on their
    // way.
    clearSelectedQuestLineParts();
    if (!m_pGameSession)
        return;
    m_requestedQuestLineId = QuestLineID;
    if (const auto pHandler = m_pGameSession->getQuestLogProtocolMessageHandler())
        pHandler->requestQuestLine(QuestLineID);
}

void TQuestLogController::onQuestLinePartsChanged(const questlog::TQuestLine& UpdatedQuestLine)
{
    // A late answer for a line the player has left behind.
    if (UpdatedQuestLine.QuestLineId != m_requestedQuestLineId)
        return;
    std::vector<questlog::TQuestLinePart> parts = UpdatedQuestLine.Parts;
    sortByName(parts);
    QList<QObject*> items;
    for (const questlog::TQuestLinePart& part : parts)
        items.append(new questlog::TQmlQuestLinePart(part));
    replaceQmlObjectList(m_selectedQuestLineParts, std::move(items),
                         [this] { Q_EMIT selectedQuestLinePartsChanged(); });
}

void TQuestLogController::clearSelectedQuestLineParts()
{
    // Leaves early so that QML is not told of a change when the list was empty anyway.
    if (m_selectedQuestLineParts.isEmpty())
        return;
    replaceQmlObjectList(m_selectedQuestLineParts, {}, [this] { Q_EMIT selectedQuestLinePartsChanged(); });
}

void TQuestLogController::selectedQuestflag(int QuestflagID)
{
    // Selecting the same flag again emits nothing. A new flag emits trackingChanged, because
    // isTracked depends on the selection as well as on the tracked set.
    if (QuestflagID == m_selectedQuestflagId)
        return;
    m_selectedQuestflagId = QuestflagID;
    Q_EMIT trackingChanged();
}

void TQuestLogController::setTrackingOfQuestflag(bool IsTracked)
{
    // Parts carry 16-bit ids; anything else is no part of a line.
    if (m_selectedQuestflagId <= 0 || m_selectedQuestflagId > 0xFFFF) {
        qWarning() << "Quest log: no quest flag selected to track, id" << m_selectedQuestflagId;
        return;
    }
    // After the range check the cast loses nothing: 65535 passes unchanged, whereas 65536 would
    // have wrapped to 0. The tracking properties are not notified here; that happens when the
    // storage reports a changed set.
    Q_EMIT publishGameAction(std::make_shared<TGameActionChangeTrackedQuestflags>(
        std::vector<quint16>{static_cast<quint16>(m_selectedQuestflagId)},
        IsTracked ? TGameActionChangeTrackedQuestflags::Track : TGameActionChangeTrackedQuestflags::Untrack));
}

bool TQuestLogController::canTrackAdditionalQuestflags() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getQuestLogStorage() : nullptr;
    return pStorage && pStorage->canTrackAdditionalQuestflags();
}

bool TQuestLogController::isTracked() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getQuestLogStorage() : nullptr;
    if (!pStorage)
        return false;
    // Ids are held as int so the selected id can be looked up without narrowing it. With 12 and
    // 300 tracked, a selection of 300 gives true and one of 13 gives false.
    std::unordered_set<int> tracked;
    for (const questlog::TTrackedQuestFlag& flag : pStorage->getTrackedQuestFlags())
        tracked.insert(flag.QuestflagId);
    return tracked.count(m_selectedQuestflagId) != 0;
}

void TQuestLogController::onTrackedQuestFlagsChanged()
{
    Q_EMIT trackingChanged();
}

void TQuestLogController::onCharacterConfigurationLoaded()
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getQuestLogStorage() : nullptr;
    if (!pStorage)
        return;
    // The server learns the tracked set that the character's file restored.
    std::vector<quint16> ids;
    // Sends the whole set in one action; an empty set is published too, as a Track action without
    // ids.
    for (const questlog::TTrackedQuestFlag& flag : pStorage->getTrackedQuestFlags())
        ids.push_back(flag.QuestflagId);
    Q_EMIT publishGameAction(std::make_shared<TGameActionChangeTrackedQuestflags>(
        std::move(ids), TGameActionChangeTrackedQuestflags::Track));
}

void TQuestLogController::closeButtonPressed()
{
    closeDialog();
}

void TQuestLogController::questTrackerButtonPressed()
{
    // The dialog is not closed by this; only the toggle action goes out.
    Q_EMIT publishGameAction(
        std::make_shared<gameactions::TGameActionToggleWidget>(QUEST_TRACKER_WIDGET, NO_PARTICULAR_SIDEBAR));
}

std::unique_ptr<TQuestLogPart> createQuestLogPart(const TFeaturePartContext& context)
{
    // The part takes ownership of the controller before the router is connected to it, so the
    // controller has an owner from the start.
    auto pPart = std::make_unique<TQuestLogPart>(
        std::make_unique<TQuestLogController>(context.pEngine, context.pDialogPlaceholder));
    connectControllerToRouter(context, pPart->controller());
    return pPart;
}

}  // namespace marok::gamewindow
