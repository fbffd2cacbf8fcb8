/*
 * Serves the page for received invites, sent invites and the blacklist. Storage signals refill the
 * three models, all of them kept filled whichever list is shown. Each row type has its own context
 * menu, whose entries capture only the account number and act on the protocol handler they are
 * given. No action edits a list here, so a row changes only after the storage reports new data.
 */
#include "gamewindow/social/friendsinvitespagecontroller.h"

#include "friends/friendsinvitestorage.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendsstorage.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/social/socialpagesession.h"

#include <QPointer>

namespace marok::gamewindow {

namespace {

using marok::friends::EFriendGroup;
using marok::friends::TFriendsProtocolMessageHandler;

std::shared_ptr<marok::friends::TFriendsInviteStorage> inviteStorageOf(
    const std::shared_ptr<marok::game::IGameSession>& pSession)
{
    return friendsPartOf(pSession, &marok::friends::TFriendsStorage::getFriendsInviteStorage);
}

}  // namespace

TFriendsInvitesPageController::TFriendsInvitesPageController() = default;

TFriendsInvitesPageController::~TFriendsInvitesPageController() = default;

void TFriendsInvitesPageController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    m_connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
}

// Only records which list is selected and notifies QML; the models are not touched, so switching
// needs no request.
void TFriendsInvitesPageController::setShownListType(EShownListType shownListType)
{
    if (shownListType == m_shownListType)
        return;
    m_shownListType = shownListType;
    Q_EMIT shownListTypeChanged();
}

void TFriendsInvitesPageController::showDialogTab()
{
    m_connections.disconnectAll();
    // Placed before the storage check, so the page returns to the received invites even without a
    // session.
    setShownListType(ReceivedInvites);
    const auto pStorage = inviteStorageOf(m_pGameSession);
    if (!pStorage)
        return;
    // Invites and blacklist have separate signals, so a change to one does not reload the other.
    m_connections.addConnection(connect(pStorage.get(), &marok::friends::TFriendsInviteStorage::inviteListChanged, this,
                                        &TFriendsInvitesPageController::refreshInvites));
    m_connections.addConnection(connect(pStorage.get(), &marok::friends::TFriendsInviteStorage::blacklistChanged, this,
                                        &TFriendsInvitesPageController::refreshBlacklist));
    // Both lists are filled from the storage first, so the page is not left waiting for the two
    // requests below.
    refreshInvites();
    refreshBlacklist();
    if (const auto pHandler = friendsHandlerOf(m_pGameSession)) {
        pHandler->requestInviteList();
        pHandler->requestBlacklist();
    }
}

void TFriendsInvitesPageController::hideDialogTab()
{
    m_connections.disconnectAll();
}

// Received and sent invites share one change signal, so both are reloaded even if only one of them
// changed.
void TFriendsInvitesPageController::refreshInvites()
{
    if (const auto pStorage = inviteStorageOf(m_pGameSession)) {
        m_receivedInvites.setEntries(pStorage->receivedInvites());
        m_sentInvites.setEntries(pStorage->sentInvites());
    }
}

void TFriendsInvitesPageController::refreshBlacklist()
{
    if (const auto pStorage = inviteStorageOf(m_pGameSession))
        m_blacklist.setEntries(pStorage->blacklist());
}

// The common first step of the three menus. The controller is shared, so entries left by an
// earlier menu must go before new ones are added. On false nothing was cleared, and the caller
// must stop before using the controller.
bool TFriendsInvitesPageController::startMenu() const
{
    if (!m_pGameSession || !contextMenuControllerInstance)
        return false;
    contextMenuControllerInstance->clearEntries();
    return true;
}

void TFriendsInvitesPageController::showContextMenuForSentInvite(uint InvitedAccountID)
{
    if (!startMenu())
        return;
    QPointer<TFriendsInvitesPageController> pPage(this);
    // The entry gets a way to ask for the session instead of relying only on the one present when
    // the menu opened. The guarded pointer makes it answer null after the page is destroyed.
    auto current = [pPage] { return pPage ? pPage->currentSession() : nullptr; };
    addFriendsMenuEntry(
        "friends_cancel_invite", m_pGameSession, current,
        [InvitedAccountID](TFriendsProtocolMessageHandler& handler) { handler.cancelInvite(InvitedAccountID); });
    contextMenuControllerInstance->showContextMenu();
}

// Accepting means choosing a group, so there is one accept entry per friend group; picking the
// second, for example, sends acceptInvite with EFriendGroup::Friend. Declining and blocking follow
// below the separator.
void TFriendsInvitesPageController::showContextMenuForReceivedInvite(uint InvitedAccountID)
{
    if (!startMenu())
        return;
    QPointer<TFriendsInvitesPageController> pPage(this);
    auto current = [pPage] { return pPage ? pPage->currentSession() : nullptr; };
    const std::pair<const char*, EFriendGroup> accepts[] = {
        {"friends_accept_invite_contact", EFriendGroup::Contact},
        {"friends_accept_invite_friend", EFriendGroup::Friend},
        {"friends_accept_invite_closefriend", EFriendGroup::CloseFriend},
    };
    // The callback needs its own copy of the group, as the array and the loop variables are gone
    // when an entry is clicked.
    for (const auto& [textId, group] : accepts)
        addFriendsMenuEntry(textId, m_pGameSession, current,
                            [InvitedAccountID, group = group](TFriendsProtocolMessageHandler& handler) {
                                handler.acceptInvite(InvitedAccountID, group);
                            });
    contextMenuControllerInstance->addSeparator();
    addFriendsMenuEntry(
        "friends_decline_invite", m_pGameSession, current,
        [InvitedAccountID](TFriendsProtocolMessageHandler& handler) { handler.declineInvite(InvitedAccountID); });
    addFriendsMenuEntry("friends_blacklist_inviter", m_pGameSession, current,
                        [InvitedAccountID](TFriendsProtocolMessageHandler& handler) {
                            // Blocking sends two requests, the decline first, so the pending
                            // invite is answered as well as the account being blacklisted.
                            handler.declineInvite(InvitedAccountID);
                            handler.addToBlacklist(InvitedAccountID);
                        });
    contextMenuControllerInstance->showContextMenu();
}

// Takes the number of the blocked account and offers the only action for such a row, lifting the
// block.
void TFriendsInvitesPageController::showContextMenuForBlacklistedAccount(uint BlacklistedAccountID)
{
    if (!startMenu())
        return;
    QPointer<TFriendsInvitesPageController> pPage(this);
    auto current = [pPage] { return pPage ? pPage->currentSession() : nullptr; };
    addFriendsMenuEntry("friends_remove_from_blacklist", m_pGameSession, current,
                        [BlacklistedAccountID](TFriendsProtocolMessageHandler& handler) {
                            handler.removeFromBlacklist(BlacklistedAccountID);
                        });
    contextMenuControllerInstance->showContextMenu();
}

}  // namespace marok::gamewindow
