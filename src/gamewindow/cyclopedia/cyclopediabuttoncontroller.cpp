/*
 * Turns session events into a lit button and a click into the matching open action. The event
 * slots wrap what they receive into one variant target and pass it to startHighlight, which stores
 * it and starts the timer. A click publishes the action built from that target and then goes
 * through endHighlight, as the timer's timeout does. Session signals are replaced as a group
 * whenever the session changes.
 */
#include "gamewindow/cyclopedia/cyclopediabuttoncontroller.h"

#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "game/igamesession.h"
#include "gameactions/cyclopediaactions.h"
#include "shared/highlighttimer.h"

namespace marok::gamewindow {

namespace {

// Merges the call operators of several lambdas into one visitor. Without the using declaration a
// call would be ambiguous between the bases; a variant alternative that none of the lambdas
// accepts fails to compile.
template <typename... TVisitors>
struct TOverloaded : TVisitors...
{
    using TVisitors::operator()...;
};
// Lets TOverloaded{...} deduce its bases from the lambdas, whose types cannot be written out.
template <typename... TVisitors>
TOverloaded(TVisitors...) -> TOverloaded<TVisitors...>;

using TOpenCyclopedia = gameactions::TGameActionOpenCyclopedia;

std::shared_ptr<TOpenCyclopedia> openActionFor(const TCyclopediaButtonController::TPendingTarget& target)
{
    using TButton = TCyclopediaButtonController;
    // std::visit needs the same return type from every branch, so each one yields a shared pointer
    // to TOpenCyclopedia.
    return std::visit(
        TOverloaded{
            [](std::monostate) { return std::make_shared<TOpenCyclopedia>(TButton::ITEM_INFORMATION_TAB); },
            [](cyclopedia::TMonsterRaceID raceId) {
                // The race id is the third argument, so a default coordinate fills the second:
                // race 35 gives tab 1, no place, 35.
                return std::make_shared<TOpenCyclopedia>(TButton::BESTIARY_TAB, worldmap::TWorldMapCoordinate{},
                                                         raceId);
            },
            // No zoom given: the map keeps its own.
            [](const TButton::TActiveRaid& raid) {
                return std::make_shared<TOpenCyclopedia>(TButton::MAP_TAB, raid.coordinate);
            },
            [](const TButton::TImminentRaid& raid) {
                auto pAction = std::make_shared<TOpenCyclopedia>(TButton::MAP_TAB, raid.coordinate);
                pAction->setZoom(raid.scaleFactor.scaleFactor);
                return pAction;
            },
        },
        target);
}

}  // namespace

// The timer must not be null, since isHighlighted and endHighlight dereference it unchecked.
TCyclopediaButtonController::TCyclopediaButtonController(std::unique_ptr<::shared::THighlightTimer> pHighlightTimer)
    : m_pHighlightTimer(std::move(pHighlightTimer))
{
    connect(m_pHighlightTimer.get(), &::shared::THighlightTimer::changed, this, &TCyclopediaButtonController::changed);
    connect(m_pHighlightTimer.get(), &::shared::THighlightTimer::timeout, this,
            &TCyclopediaButtonController::onHighlightCyclopediaButtonEnds);
}

TCyclopediaButtonController::~TCyclopediaButtonController() = default;

bool TCyclopediaButtonController::isHighlighted() const
{
    return m_pHighlightTimer->isHighlighted();
}

void TCyclopediaButtonController::onCyclopediaButtonClicked()
{
    // Publishing comes first because endHighlight resets the target; the other way round each
    // click would open the item information.
    Q_EMIT publishGameAction(openActionFor(m_pendingTarget));
    endHighlight();
}

void TCyclopediaButtonController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    endHighlight();
    // Kept and dropped here: the storages may outlive the session and must not call back.
    m_sessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    // Either source may be absent; the button then simply gets no events from it.
    if (const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler())
        m_sessionConnections.addConnection(connect(
            pHandler.get(), &cyclopedia::TCyclopediaProtocolMessageHandler::monsterCyclopediaNewDetailsForMonster, this,
            &TCyclopediaButtonController::onMonsterCyclopediaNewDetailsMessage));
    if (const auto pMapStorage = m_pGameSession->getCyclopediaMapStorage()) {
        m_sessionConnections.addConnection(connect(pMapStorage.get(),
                                                   &cyclopedia::TCyclopediaMapStorage::activeRaidAdded, this,
                                                   &TCyclopediaButtonController::onCyclopediaMapActiveRaidAdded));
        m_sessionConnections.addConnection(connect(pMapStorage.get(),
                                                   &cyclopedia::TCyclopediaMapStorage::imminentRaidAnnouncement, this,
                                                   &TCyclopediaButtonController::onCyclopediaMapImminentRaidsChanged));
    }
}

void TCyclopediaButtonController::onMonsterCyclopediaNewDetailsMessage(
    marok::cyclopedia::TMonsterRaceID NewDetailsMonsterRaceID)
{
    startHighlight(NewDetailsMonsterRaceID);
}

void TCyclopediaButtonController::onCyclopediaMapActiveRaidAdded(
    marok::worldmap::TWorldMapCoordinate WorldMapCoordinate)
{
    startHighlight(TActiveRaid{WorldMapCoordinate});
}

void TCyclopediaButtonController::onCyclopediaMapImminentRaidsChanged(
    marok::worldmap::TWorldMapCoordinate WorldMapCoordinate, marok::cyclopedia::TMapScaleFactor MapScaleFactor)
{
    startHighlight(TImminentRaid{WorldMapCoordinate, MapScaleFactor});
}

void TCyclopediaButtonController::onHighlightCyclopediaButtonEnds()
{
    endHighlight();
}

void TCyclopediaButtonController::startHighlight(TPendingTarget target)
{
    // Stored before the timer starts, so whoever reacts to the start already reads the new target.
    m_pendingTarget = std::move(target);
    m_pHighlightTimer->start(false);
}

void TCyclopediaButtonController::endHighlight()
{
    // A light that is off stays quiet.
    if (m_pHighlightTimer->isHighlighted())
        m_pHighlightTimer->stop(false);
    // Cleared even if no light was on, so a later click cannot open an old target.
    m_pendingTarget = std::monostate();
}

}  // namespace marok::gamewindow
