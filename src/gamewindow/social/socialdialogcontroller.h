#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QUrl>

#include <memory>

namespace marok::config {
class TClientOptions;
}
namespace marok::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}
namespace marok::game {
class IGameSession;
class TPremiumTimeStorage;
}  // namespace marok::game
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

class IDialogTabPage;
class TFriendsAccountSearchPageController;
class TFriendsBadgesPageController;
class TFriendsConfigurationPageController;
class TFriendsFriendListPageController;
class TFriendsInvitesPageController;
class TMessageDialogController;
class TTeamAssemblePageController;
class TTeamJoinPageController;

// The social dialog: one modal dialog whose tab bar switches between the friend system's pages
// (friends, invites, account search, badges, privacy) and the team finder's. The dialog tells the
// page it leaves and the page it shows, hands every page the session and passes the pages'
// actions on.
class TSocialDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(EDialogTab dialogTab READ dialogTab NOTIFY dialogTabChanged)
    Q_PROPERTY(QObject* friendListController READ friendListController CONSTANT)
    Q_PROPERTY(QObject* invitesController READ invitesController CONSTANT)
    Q_PROPERTY(QObject* accountSearchController READ accountSearchController CONSTANT)
    Q_PROPERTY(QObject* badgesController READ badgesController CONSTANT)
    Q_PROPERTY(QObject* configurationController READ configurationController CONSTANT)
    Q_PROPERTY(QObject* joinTeamController READ joinTeamController CONSTANT)
    Q_PROPERTY(QObject* assembleTeamController READ assembleTeamController CONSTANT)
    Q_PROPERTY(bool backButtonVisible READ backButtonVisible NOTIFY buttonVisibleChanged)
    Q_PROPERTY(bool refreshButtonVisible READ refreshButtonVisible NOTIFY dialogTabChanged)
    Q_PROPERTY(bool hasPremium READ hasPremium NOTIFY premiumTimeChanged)

public:
    static const QUrl DIALOG_URL;

    enum EDialogTab {
        NoTabInitialState = 0,
        FriendList = 1,
        Invites = 2,
        AccountSearch = 3,
        Badges = 4,
        FriendsConfiguration = 5,
        JoinTeam = 6,
        AssembleTeam = 7,
    };
    Q_ENUM(EDialogTab)
    enum EFriendGroup { NoFriend = 0, Contact = 1, Friend = 2, CloseFriend = 3 };
    Q_ENUM(EFriendGroup)

    TSocialDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                            std::shared_ptr<marok::config::TClientOptions> pClientOptions);
    ~TSocialDialogController() override;

    void connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession);
    // The client's premium time, which the team finder's pages ask.
    void setPremiumTimeStorage(std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);
    // The client's map data, which names the team finder's hunting grounds.
    void setCyclopediaMapStaticDataStorage(
        std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticData);

    EDialogTab dialogTab() const { return m_dialogTab; }
    bool backButtonVisible() const { return m_backButtonVisible; }
    // Only the join page lists teams that the server can send again.
    bool refreshButtonVisible() const { return m_dialogTab == JoinTeam; }
    bool hasPremium() const;
    QObject* friendListController() const;
    QObject* invitesController() const;
    QObject* accountSearchController() const;
    QObject* badgesController() const;
    QObject* configurationController() const;
    QObject* joinTeamController() const;
    QObject* assembleTeamController() const;
    TFriendsFriendListPageController& friendListPage() const { return *m_pFriendList; }
    TFriendsInvitesPageController& invitesPage() const { return *m_pInvites; }
    TFriendsAccountSearchPageController& accountSearchPage() const { return *m_pAccountSearch; }
    TFriendsBadgesPageController& badgesPage() const { return *m_pBadges; }
    TFriendsConfigurationPageController& configurationPage() const { return *m_pConfiguration; }
    TTeamJoinPageController& joinTeamPage() const { return *m_pJoinTeam; }
    TTeamAssemblePageController& assembleTeamPage() const { return *m_pAssembleTeam; }
    // Where the friend system's errors show.
    TMessageDialogController& messageDialog() const { return *m_pMessageDialog; }

    void createDialogItem() override;
    void onDialogBecomesVisible() override;

    Q_INVOKABLE void requestClose();
    // A value that names no page is logged and changes nothing.
    Q_INVOKABLE void requestTabSwitch(int NewTab);
    Q_INVOKABLE void signalBackButtonClicked();
    // Asks the server for the listed teams again; premium accounts only, as the team finder is.
    Q_INVOKABLE void onRefreshButtonClicked();

public Q_SLOTS:
    void showDialog(marok::gamewindow::TSocialDialogController::EDialogTab Tab);
    void closeDialog() override;
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void dialogTabChanged();
    void buttonVisibleChanged();
    void premiumTimeChanged();
    void backButtonClicked();

private Q_SLOTS:
    void onShowBackButton(bool Value);

private:
    using TDialogControllerBase::showDialog;
    IDialogTabPage* pageOf(EDialogTab tab) const;
    void setCurrentTab(EDialogTab tab);
    void showError(const QString& message);
    void onCannotUseFriendSystem();

    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_sessionConnections;
    QMetaObject::Connection m_premiumConnection;
    std::unique_ptr<TFriendsFriendListPageController> m_pFriendList;
    std::unique_ptr<TFriendsInvitesPageController> m_pInvites;
    std::unique_ptr<TFriendsAccountSearchPageController> m_pAccountSearch;
    std::unique_ptr<TFriendsBadgesPageController> m_pBadges;
    std::unique_ptr<TFriendsConfigurationPageController> m_pConfiguration;
    std::unique_ptr<TTeamJoinPageController> m_pJoinTeam;
    std::unique_ptr<TTeamAssemblePageController> m_pAssembleTeam;
    std::unique_ptr<TMessageDialogController> m_pMessageDialog;
    EDialogTab m_dialogTab = NoTabInitialState;
    bool m_backButtonVisible = false;
};

}  // namespace marok::gamewindow
