/*
 * Declares the friend list page as QML sees it: a constant list object, a filter property, and
 * calls that take account numbers. The list and its filter live in the proxy, and the page adds
 * the session, the storage subscription and the unfriend question. A tab must be given a session
 * before it is shown, or showing it does nothing but drop old connections.
 */
#pragma once

#include "gamewindow/framework/dialogtabpage.h"
#include "gamewindow/social/friendlistmodel.h"
#include "shared/connections/qtconnectionmanager.h"

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

class TMessageDialogController;

// The social dialog's friend list: the player's friends by name, filtered by friend group, with
// a menu per friend to move it to another group or to end the friendship after a question. A
// change shows at once; the server's next list confirms it.
class TFriendsFriendListPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QObject* friendList READ friendList CONSTANT)
    Q_PROPERTY(EShowFilter showFilter READ showFilter WRITE setShowFilter NOTIFY showFilterChanged)

public:
    // The values are taken from the proxy's enum, so the cast in showFilter() stays correct when
    // that enum is renumbered.
    enum EShowFilter {
        ShowAll = TFriendListSortProxyModel::ShowAll,
        ShowCloseFriends = TFriendListSortProxyModel::ShowCloseFriends,
        ShowFriends = TFriendListSortProxyModel::ShowFriends,
        ShowContacts = TFriendListSortProxyModel::ShowContacts,
    };
    Q_ENUM(EShowFilter)

    TFriendsFriendListPageController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TFriendsFriendListPageController() override;

    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override;

    QObject* friendList() { return &m_proxy; }
    TFriendListSortProxyModel& friendListProxy() { return m_proxy; }
    EShowFilter showFilter() const { return static_cast<EShowFilter>(m_proxy.showFilter()); }
    void setShowFilter(EShowFilter showFilter);
    TMessageDialogController& confirmationDialog() const { return *m_pConfirmationDialog; }
    // Zero means that no account is waiting for an answer.
    quint32 accountWaitingForConfirmation() const { return m_waitingAccountId; }

    Q_INVOKABLE void showAccountDetails(int AccountIDRaw);
    Q_INVOKABLE void showContextMenuForAccountID(int AccountIDRaw);

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;
    void refreshFriendList();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void showFilterChanged();

private Q_SLOTS:
    void onConfirmDialogAccepted();

private:
    // Reached through the context menu, which captures the account number and not a row, since
    // rows may move while the menu is open.
    void changeFriendGroup(quint32 accountId, marok::friends::EFriendGroup group);
    void askToUnfriend(quint32 accountId);

    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    // Held by value, so the pointer given to QML stays the same for the page's whole life, as the
    // CONSTANT property promises.
    TFriendListSortProxyModel m_proxy;
    // A shared_ptr fixes its deleter when it is created, so the forward declaration above is
    // enough here.
    std::shared_ptr<TMessageDialogController> m_pConfirmationDialog;
    quint32 m_waitingAccountId = 0;
};

}  // namespace marok::gamewindow
