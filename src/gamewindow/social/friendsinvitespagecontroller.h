/*
 * Declares the page object behind the social dialog's invites tab. It owns three list models that
 * QML reads through constant properties, while a separate value says which of the lists is on
 * view. TSocialDialogController gives the page its session, tells it when its tab is shown or
 * hidden, and passes its game actions on.
 */
#pragma once

#include "gamewindow/framework/dialogtabpage.h"
#include "gamewindow/social/invitelistmodels.h"
#include "shared/connections/qtconnectionmanager.h"

#include <memory>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

// The social dialog's invites: the invites the player received and sent and the blacklist, each
// with its menu. Every answer goes to the server; the lists change with the server's next lists.
class TFriendsInvitesPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QObject* receivedInvites READ receivedInvites CONSTANT)
    Q_PROPERTY(QObject* sentInvites READ sentInvites CONSTANT)
    Q_PROPERTY(QObject* blacklist READ blacklist CONSTANT)
    Q_PROPERTY(EShownListType shownListType READ shownListType WRITE setShownListType NOTIFY shownListTypeChanged)

public:
    enum EShownListType { ReceivedInvites = 0, SentInvites = 1, Blacklist = 2 };
    Q_ENUM(EShownListType)

    TFriendsInvitesPageController();
    ~TFriendsInvitesPageController() override;

    // The session can be null: the dialog hands it on as it got it, after closing itself, so a
    // page on view has had hideDialogTab() first.
    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override;

    // The models are members held by value, so these pointers are never null and stay the same for
    // the controller's life, as CONSTANT promises; only the rows change.
    QObject* receivedInvites() { return &m_receivedInvites; }
    QObject* sentInvites() { return &m_sentInvites; }
    QObject* blacklist() { return &m_blacklist; }
    TInviteListModel& receivedInvitesModel() { return m_receivedInvites; }
    TInviteListModel& sentInvitesModel() { return m_sentInvites; }
    TBlacklistModel& blacklistModel() { return m_blacklist; }
    EShownListType shownListType() const { return m_shownListType; }
    void setShownListType(EShownListType shownListType);

    Q_INVOKABLE void showContextMenuForSentInvite(uint InvitedAccountID);
    Q_INVOKABLE void showContextMenuForReceivedInvite(uint InvitedAccountID);
    Q_INVOKABLE void showContextMenuForBlacklistedAccount(uint BlacklistedAccountID);

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void shownListTypeChanged();

private:
    void refreshInvites();
    void refreshBlacklist();
    // Returns a copy, which keeps the session alive for the caller even if the page is given
    // another one meanwhile.
    std::shared_ptr<marok::game::IGameSession> currentSession() const { return m_pGameSession; }
    // Empties the application's menu; false when there is no menu or no session.
    bool startMenu() const;

    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    TInviteListModel m_receivedInvites;
    TInviteListModel m_sentInvites;
    TBlacklistModel m_blacklist;
    EShownListType m_shownListType = ReceivedInvites;
};

}  // namespace marok::gamewindow
