/*
 * Runs the friend list page: it mirrors the stored list into a filtered proxy and offers a menu
 * for each friend. Menu entries lead back into the page, which sends the request and then edits a
 * copy of the list and stores it, so the result shows before the server answers. Unfriending takes
 * a detour through a confirmation dialog, with the account remembered in between. Each step
 * fetches the storage and handler anew from the current session, since the session can be replaced
 * while a menu or question is open.
 */
#include "gamewindow/social/friendsfriendlistpagecontroller.h"

#include "friends/friendsfriendliststorage.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendsstorage.h"
#include "gameactions/socialactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/social/socialpagesession.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <exception>
#include <limits>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(friendListLog, "marok.gamewindow.social.friendlist")

using marok::friends::EFriendGroup;

std::shared_ptr<marok::friends::TFriendsFriendListStorage> friendListStorageOf(
    const std::shared_ptr<marok::game::IGameSession>& pSession)
{
    return friendsPartOf(pSession, &marok::friends::TFriendsStorage::getFriendsFriendListStorage);
}

// Changes and removals act on the first row of the account, as the server keeps one.
template <typename TFriends>
auto firstFriendOfAccount(TFriends& friends, quint32 accountId)
{
    // The list's constness decides the iterator type: the menu searches a const list, while the
    // edits below need an iterator they can write or erase through.
    return std::find_if(friends.begin(), friends.end(),
                        [accountId](const auto& entry) { return entry.character.accountID == accountId; });
}

}  // namespace

TFriendsFriendListPageController::TFriendsFriendListPageController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : m_pConfirmationDialog(std::make_shared<TMessageDialogController>(pEngine, pParentItem))
{
    // One dialog serves all unfriend questions and is connected once here, so the accept signal
    // carries no account; m_waitingAccountId supplies it.
    m_pConfirmationDialog->m_CloseDialogOnButtonClick = true;
    connect(m_pConfirmationDialog.get(), &TMessageDialogController::acceptClicked, this,
            &TFriendsFriendListPageController::onConfirmDialogAccepted);
}

TFriendsFriendListPageController::~TFriendsFriendListPageController() = default;

void TFriendsFriendListPageController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    // The old session's list no longer concerns the page; the next activation connects anew.
    m_connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
}

void TFriendsFriendListPageController::showDialogTab()
{
    // Happens before the storage check, so a page without a storage is left with no subscription.
    // It also prevents double refreshes, since hiding this tab does not disconnect.
    m_connections.disconnectAll();
    const auto pStorage = friendListStorageOf(m_pGameSession);
    if (!pStorage)
        return;
    m_connections.addConnection(connect(pStorage.get(), &marok::friends::TFriendsFriendListStorage::friendListChanged,
                                        this, &TFriendsFriendListPageController::refreshFriendList));
    // Shows the stored list right away, while the request below fetches the current one. The
    // signal is connected before the request, so its answer can't be missed.
    refreshFriendList();
    if (const auto pHandler = friendsHandlerOf(m_pGameSession))
        pHandler->requestFriendList();
}

void TFriendsFriendListPageController::hideDialogTab()
{
    // The list keeps following the storage, so it is current when the tab shows again.
}

void TFriendsFriendListPageController::refreshFriendList()
{
    const auto pStorage = friendListStorageOf(m_pGameSession);
    if (!pStorage)
        return;
    m_proxy.friendListModel().setEntries(pStorage->friendList());
    // Makes the proxy filter and sort again over the new rows.
    m_proxy.invalidate();
}

void TFriendsFriendListPageController::setShowFilter(EShowFilter showFilter)
{
    if (showFilter == this->showFilter())
        return;
    m_proxy.setShowFilter(showFilter);
    Q_EMIT showFilterChanged();
}

// The published search action takes a character name, not an account number, so the account is
// first translated to its main character through the storage.
void TFriendsFriendListPageController::showAccountDetails(int AccountIDRaw)
{
    if (!m_pGameSession || !acceptFromQml("the account", AccountIDRaw, std::numeric_limits<int>::max()))
        return;
    const auto pStorage = friendListStorageOf(m_pGameSession);
    const QString name = pStorage ? pStorage->mainCharacterNameOfAccount(static_cast<quint32>(AccountIDRaw))
                                  : QString();
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionFriendsDialogSearchAccount>(name));
}

void TFriendsFriendListPageController::showContextMenuForAccountID(int AccountIDRaw)
{
    const auto pStorage = friendListStorageOf(m_pGameSession);
    if (!pStorage || !contextMenuControllerInstance
        || !acceptFromQml("the account", AccountIDRaw, std::numeric_limits<int>::max()))
        return;
    const auto accountId = static_cast<quint32>(AccountIDRaw);
    // Stays at NoFriend when the account is not in the list. None of the three entries stands for
    // that group, so none is checked.
    EFriendGroup group = EFriendGroup::NoFriend;
    const auto& friends = pStorage->friendList();
    const auto found = firstFriendOfAccount(friends, accountId);
    if (found != friends.end())
        group = found->friendGroup;

    // The menu's callbacks can run after the page is gone. The QPointer then reads as null, where
    // a captured this would dangle.
    QPointer<TFriendsFriendListPageController> pPage(this);
    // Reads the session when called, not when the menu is built, so a session replaced in the
    // meantime is noticed. It gives null once the page is gone.
    auto currentSession = [pPage] { return pPage ? pPage->m_pGameSession : nullptr; };
    contextMenuControllerInstance->clearEntries();
    const std::pair<const char*, EFriendGroup> groups[] = {
        {"friends_changefriendgroup_contacts", EFriendGroup::Contact},
        {"friends_changefriendgroup_friends", EFriendGroup::Friend},
        {"friends_changefriendgroup_close_friends", EFriendGroup::CloseFriend},
    };
    for (const auto& [textId, entryGroup] : groups) {
        // The init-capture copies the group into the callback, because C++17 does not let a lambda
        // capture a structured binding directly. The handler argument is unused, as
        // changeFriendGroup looks up its own.
        TContextMenuEntryItem* pEntry = addFriendsMenuEntry(
            textId, m_pGameSession, currentSession,
            [pPage, accountId, entryGroup = entryGroup](marok::friends::TFriendsProtocolMessageHandler&) {
                if (pPage)
                    pPage->changeFriendGroup(accountId, entryGroup);
            });
        pEntry->setCheckable(true);
        // Marks the friend's present group: for a Friend, the comparison holds for the second
        // entry only.
        pEntry->setChecked(group == entryGroup);
    }
    contextMenuControllerInstance->addSeparator();
    addFriendsMenuEntry("friends_unfriend", m_pGameSession, currentSession,
                        [pPage, accountId](marok::friends::TFriendsProtocolMessageHandler&) {
                            if (pPage)
                                pPage->askToUnfriend(accountId);
                        });
    contextMenuControllerInstance->showContextMenu();
}

// Sends the request first, then applies the same change locally. An account missing from the list
// is still sent to the server, but nothing is edited here.
void TFriendsFriendListPageController::changeFriendGroup(quint32 accountId, EFriendGroup group)
{
    const auto pHandler = friendsHandlerOf(m_pGameSession);
    const auto pStorage = friendListStorageOf(m_pGameSession);
    if (!pHandler || !pStorage)
        return;
    pHandler->changeFriendGroup(accountId, group);
    // Works on a copy and hands it back through setFriendList, so the storage is never changed
    // behind its own setter.
    auto friends = pStorage->friendList();
    const auto found = firstFriendOfAccount(friends, accountId);
    if (found == friends.end())
        return;
    found->friendGroup = group;
    pStorage->setFriendList(std::move(friends));
}

void TFriendsFriendListPageController::askToUnfriend(quint32 accountId)
{
    const auto pStorage = friendListStorageOf(m_pGameSession);
    if (!pStorage || accountId == 0)
        return;
    // Set before the dialog opens, because the answer arrives later through
    // onConfirmDialogAccepted. A newer question overwrites the account of an older one.
    m_waitingAccountId = accountId;
    // An exception must not escape into the menu callback that led here, so a failed dialog ends
    // as a log entry.
    try {
        m_pConfirmationDialog->showMessage(
            qtTrId("friends_unfriend_confirmation_title"),
            qtTrId("friends_unfriend_confirmation").arg(pStorage->mainCharacterNameOfAccount(accountId)),
            createYesNoButtons());
    } catch (const std::exception& error) {
        qCWarning(friendListLog) << "The unfriend question could not be shown:" << error.what();
    }
}

void TFriendsFriendListPageController::onConfirmDialogAccepted()
{
    const quint32 accountId = m_waitingAccountId;
    // Cleared before anything can return, so one question removes at most one friend: a second
    // accept finds 0 and stops.
    m_waitingAccountId = 0;
    const auto pHandler = friendsHandlerOf(m_pGameSession);
    const auto pStorage = friendListStorageOf(m_pGameSession);
    if (!pHandler || !pStorage || accountId == 0)
        return;
    pHandler->removeFriend(accountId);
    auto friends = pStorage->friendList();
    const auto found = firstFriendOfAccount(friends, accountId);
    if (found == friends.end())
        return;
    // Erases a single row. If the account were listed twice, the later row would stay until a new
    // list arrives.
    friends.erase(found);
    pStorage->setFriendList(std::move(friends));
}

}  // namespace marok::gamewindow
