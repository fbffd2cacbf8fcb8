/*
 * Lights the social button when friend or team news arrives and turns a click into a request to
 * open the matching dialog page. Signals of the session's protocol handlers end in highlight(),
 * which keeps a single reason, and a click maps that reason to a page number. The number travels
 * in a published game action, so the button does not open the dialog itself. While the dialog is
 * open the reason neither changes nor clears.
 */
#include "gamewindow/social/socialbuttoncontroller.h"

#include "friends/friendsprotocolmessagehandler.h"
#include "game/igamesession.h"
#include "gameactions/socialactions.h"
#include "gamewindow/social/socialdialogcontroller.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"

namespace marok::gamewindow {

TSocialButtonController::TSocialButtonController() = default;

TSocialButtonController::~TSocialButtonController() = default;

void TSocialButtonController::setSocialDialog(std::shared_ptr<TSocialDialogController> pSocialDialog)
{
    m_pSocialDialog = std::move(pSocialDialog);
}

bool TSocialButtonController::isDialogOpen() const
{
    // Without a dialog the answer is false, so news still lights the button before
    // setSocialDialog() is called.
    return m_pSocialDialog && m_pSocialDialog->isDialogOpen();
}

void TSocialButtonController::clearHighlightWhileClosed()
{
    if (m_highlightReason == NoHighlight || isDialogOpen())
        return;
    m_highlightReason = NoHighlight;
    Q_EMIT changed();
}

void TSocialButtonController::onSocialButtonClicked()
{
    // The page has to be chosen before clearHighlightWhileClosed() resets the reason.
    // FriendInvitationReceived gives page 1, which TSocialDialogController::handleGameAction()
    // turns into its Invites tab; TeamListUpdated or no reason leaves 5, the join page.
    int page = JOIN_TEAM_PAGE;
    switch (m_highlightReason) {
    case FriendInvitationReceived:
        page = INVITES_PAGE;
        break;
    case FriendshipEstablished:
        page = FRIEND_LIST_PAGE;
        break;
    case OwnTeamUpdated:
        page = ASSEMBLE_TEAM_PAGE;
        break;
    case TeamListUpdated:
    case NoHighlight:
        break;
    }
    clearHighlightWhileClosed();
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenSocialDialog>(page));
}

void TSocialButtonController::highlight(EHighlightReason reason)
{
    // The open dialog shows the news itself.
    if (m_highlightReason == reason || isDialogOpen())
        return;
    // The latest news wins: an invite followed by a team list update leaves TeamListUpdated, and
    // the click opens page 5 rather than 1.
    m_highlightReason = reason;
    Q_EMIT changed();
}

void TSocialButtonController::onFriendsInviteReceived()
{
    highlight(FriendInvitationReceived);
}

void TSocialButtonController::onFriendshipEstablishedReceived()
{
    highlight(FriendshipEstablished);
}

void TSocialButtonController::onOwnTeamUpdateAvailable()
{
    highlight(OwnTeamUpdated);
}

void TSocialButtonController::onTeamLisUpdateAvailable()
{
    highlight(TeamListUpdated);
}

void TSocialButtonController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    // A reason from the previous session would send the click to news that the next one lacks, so
    // it is cleared first unless the dialog is open.
    clearHighlightWhileClosed();
    TSidebarButtonController::connectToGameSession(std::move(pGameSession));
    // The argument was moved away, so from here on only the member can be asked.
    if (!m_pGameSession)
        return;
    if (const auto pFriends = m_pGameSession->getFriendsProtocolMessageHandler()) {
        using marok::friends::TFriendsProtocolMessageHandler;
        m_sessionConnections.addConnection(connect(pFriends.get(),
                                                   &TFriendsProtocolMessageHandler::newFriendInviteReceived, this,
                                                   &TSocialButtonController::onFriendsInviteReceived));
        m_sessionConnections.addConnection(connect(pFriends.get(),
                                                   &TFriendsProtocolMessageHandler::newFriendshipReceived, this,
                                                   &TSocialButtonController::onFriendshipEstablishedReceived));
    }
    if (const auto pTeamFinder = m_pGameSession->getTeamFinderProtocolMessageHandler()) {
        using marok::teamfinder::TTeamFinderProtocolMessageHandler;
        m_sessionConnections.addConnection(connect(pTeamFinder.get(),
                                                   &TTeamFinderProtocolMessageHandler::ownTeamUpdateAvailable, this,
                                                   &TSocialButtonController::onOwnTeamUpdateAvailable));
        m_sessionConnections.addConnection(connect(pTeamFinder.get(),
                                                   &TTeamFinderProtocolMessageHandler::teamLisUpdateAvailable, this,
                                                   &TSocialButtonController::onTeamLisUpdateAvailable));
    }
}

}  // namespace marok::gamewindow
