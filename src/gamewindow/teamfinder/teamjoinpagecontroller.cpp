/*
 * Feeds the list of teams from the session's storage and sends the player's applications and
 * withdrawals. Showing the page takes the storage, connects its signals, prepares the filter and
 * name resolver, shows the stored teams and then requests a newer list. Hiding drops the
 * connections. A click on a team builds a one-entry context menu whose action calls the protocol
 * handler.
 */
#include "gamewindow/teamfinder/teamjoinpagecontroller.h"

#include "creatures/creature.h"
#include "game/igamesession.h"
#include "game/playerdata.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "teamfinder/teamfinderactivitynameresolver.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"
#include "teamfinder/teamfinderstorage.h"

#include <QLoggingCategory>

namespace marok::gamewindow {

namespace {
Q_LOGGING_CATEGORY(teamJoinLog, "marok.gamewindow.teamfinder.join")
}

using namespace marok::teamfinder;

const QUrl TTeamJoinPageController::PAGE_URL(QStringLiteral("qrc:/qml/TeamJoinPage.qml"));

TTeamJoinPageController::TTeamJoinPageController(std::shared_ptr<::shared::IClockService> pClockService)
    : m_pTeams(std::make_unique<TTeamsListSortProxyModel>(std::move(pClockService)))
{
}

TTeamJoinPageController::~TTeamJoinPageController() = default;

void TTeamJoinPageController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    TTeamFinderPageBase::connectToGameSession(std::move(pGameSession));
    // Filter values belong to the character of the earlier session, so a new session starts from a
    // reset filter.
    m_pTeams->resetFilter();
}

void TTeamJoinPageController::showDialogTab()
{
    // Drops the connections of an earlier showing before new ones are added, so teamsChanged does
    // not run its slot twice.
    takeTeamFinderStorage();
    if (m_pGameSession && m_pStorage) {
        m_connections.addConnection(connect(m_pStorage.get(), &TTeamFinderStorage::teamsChanged, this,
                                            &TTeamJoinPageController::onTeamsChanged));
        if (const auto pHandler = teamFinderHandler())
            m_connections.addConnection(connect(pHandler.get(),
                                                &TTeamFinderProtocolMessageHandler::teamLisUpdateAvailable, this,
                                                &TTeamJoinPageController::onTeamLisUpdateAvailable));
        const auto pPlayerData = m_pGameSession->getPlayerData();
        // Level and vocation fill the filter only once, so showing the page again keeps what the
        // player has chosen since. If the creature or player data is not there yet, the next
        // showing tries again.
        if (!m_pTeams->isInitialisedFromPlayer() && !m_pGameSession->getPlayerCreature().expired() && pPlayerData) {
            m_pTeams->teamsModel().setOwnCharacterName(ownCharacterName());
            m_pTeams->initialiseFromPlayer(pPlayerData->getLevel(), pPlayerData->getVocation());
        }
    }
    // Made on each showing because the map data may have been set since the last one, and set
    // before the stored teams go in below.
    if (m_pCyclopediaMapStaticData)
        m_pTeams->teamsModel().setNameResolver(
            std::make_shared<TTeamfinderActivityNameResolver>(m_pCyclopediaMapStaticData));
    if (m_pStorage)
        onTeamsChanged();
    // Requested last, when teamsChanged is already connected, so the new list reaches the page.
    // The stored teams are shown in the meantime.
    onTeamLisUpdateAvailable();
}

void TTeamJoinPageController::hideDialogTab()
{
    m_connections.disconnectAll();
}

void TTeamJoinPageController::onTeamsChanged()
{
    if (!m_pStorage)
        return;
    // The whole list is handed over on each change; the page does not track which teams differ.
    m_pTeams->setTeams(m_pStorage->getTeams());
}

void TTeamJoinPageController::onTeamLisUpdateAvailable()
{
    if (const auto pHandler = teamFinderHandler())
        pHandler->sendRequestTeamList();
}

void TTeamJoinPageController::onJoinLeaveTeamClicked(uint TeamIDRaw, uint CurrentStatusRaw)
{
    const auto pHandler = teamFinderHandler();
    if (!m_pGameSession || !pHandler || !contextMenuControllerInstance)
        return;
    // The list may have been replaced since the view drew the row, so the id is looked up again
    // before a menu offers anything for it.
    if (m_pTeams->teamsModel().findTeam(TeamIDRaw) == nullptr) {
        qCWarning(teamJoinLog) << "The team menu ignores the team" << TeamIDRaw << ", which the list does not hold";
        return;
    }
    // Clearing comes before the state test, so a rejected applicant does not leave entries of an
    // earlier menu behind.
    contextMenuControllerInstance->clearEntries();
    const quint32 teamId = TeamIDRaw;
    // A rejected applicant has nothing to choose, and an empty menu stays closed.
    if (CurrentStatusRaw >= TeamFinderStatusRejected)
        return;
    if (CurrentStatusRaw == TeamFinderStatusNotInTeam) {
        TContextMenuEntryItem* pEntry = contextMenuControllerInstance->addEntry(qtTrId("temfinder_join"), QString());
        // The lambda holds its own handler pointer and team id, so the entry works without the
        // page, and the connection ends with the entry that is its context.
        connect(pEntry, &TContextMenuEntryItem::triggered, pEntry,
                [pHandler, teamId] { pHandler->sendApplyToTeam(teamId); });
    } else {
        // A request, an invitation and an accepted membership all end through the same cancel
        // message, so they share one entry.
        TContextMenuEntryItem* pEntry = contextMenuControllerInstance->addEntry(qtTrId("temfinder_leave"), QString());
        connect(pEntry, &TContextMenuEntryItem::triggered, pEntry,
                [pHandler, teamId] { pHandler->sendCancelApplication(teamId); });
    }
    contextMenuControllerInstance->showContextMenu();
}

}  // namespace marok::gamewindow
