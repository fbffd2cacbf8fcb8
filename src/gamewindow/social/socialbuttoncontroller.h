#pragma once

#include "gamewindow/sidebar/sidebarbuttoncontroller.h"

#include <memory>

namespace marok::gamewindow {

class TSocialDialogController;

// The button bar's social button: it opens the social dialog, and lights up when a friend
// invitation, a new friendship or a team-finder update arrives while the dialog is closed; its
// click then opens the page that the news is on.
class TSocialButtonController : public TSidebarButtonController
{
    Q_OBJECT

public:
    enum EHighlightReason : int {
        NoHighlight = 0,
        FriendInvitationReceived = 1,
        FriendshipEstablished = 2,
        OwnTeamUpdated = 3,
        TeamListUpdated = 4,
    };

    // The page bytes of the open-dialog action, in the order of the dialog's pages.
    static constexpr int FRIEND_LIST_PAGE = 0;
    static constexpr int INVITES_PAGE = 1;
    // The dialog's page for joining a team, where the dialog opens without a reason to show
    // another one.
    static constexpr int JOIN_TEAM_PAGE = 5;
    static constexpr int ASSEMBLE_TEAM_PAGE = 6;

    TSocialButtonController();
    ~TSocialButtonController() override;

    // The dialog whose open state keeps the button dark; none until the client has made it.
    void setSocialDialog(std::shared_ptr<TSocialDialogController> pSocialDialog);
    bool isHighlighted() const override { return m_highlightReason != NoHighlight; }
    EHighlightReason highlightReason() const { return m_highlightReason; }

public Q_SLOTS:
    void onSocialButtonClicked();
    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override;
    void onFriendsInviteReceived();
    void onFriendshipEstablishedReceived();
    void onOwnTeamUpdateAvailable();
    void onTeamLisUpdateAvailable();

private:
    bool isDialogOpen() const;
    void highlight(EHighlightReason reason);
    // Ends the light unless the dialog shows what it pointed at.
    void clearHighlightWhileClosed();

    std::shared_ptr<TSocialDialogController> m_pSocialDialog;
    EHighlightReason m_highlightReason = NoHighlight;
};

}  // namespace marok::gamewindow
