/*
 * Declares the page controller as a set of properties, slots and signals for QML. Its properties
 * fall into two groups: values of the search result, read from the connected session and announced
 * together by dataChanged, and page flags held here, each with its own signal. Calls from the view
 * enter through the public slots, while answers from the session and the embedded character view
 * enter through the private ones.
 */
#pragma once

#include "gamewindow/framework/dialogtabpage.h"
#include "gamewindow/social/accountsearchmodels.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QPointer>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace marok::config {
class TClientOptions;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

// Only declared here, so the unique_ptr below can be destroyed only where the full type is known;
// the destructor is therefore defined in the source file.
class TCharacterInfoDialogController;

// The social dialog's account search: the player types a character's name and sees the account
// behind it (its characters, public badges, flags, loyalty title and last login), can invite it
// or put it on the blacklist, and can open one of its characters in the embedded character
// information view.
class TFriendsAccountSearchPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(bool showAccountInfo READ showAccountInfo NOTIFY dataChanged)
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY dataChanged)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY dataChanged)
    Q_PROPERTY(bool isFriendOrInvited READ isFriendOrInvited NOTIFY dataChanged)
    Q_PROPERTY(bool isOnBlacklist READ isOnBlacklist NOTIFY dataChanged)
    Q_PROPERTY(bool showEmptyTab READ showEmptyTab NOTIFY showEmptyTabChanged)
    Q_PROPERTY(bool showNoResultsFound READ showNoResultsFound NOTIFY showNoResultsFoundChanged)
    Q_PROPERTY(bool showLoadingComponent READ showLoadingComponent NOTIFY showLoadingComponentChanged)
    Q_PROPERTY(bool hasMainCharacter READ hasMainCharacter NOTIFY dataChanged)
    Q_PROPERTY(bool disableButtonsAfterClick READ disableButtonsAfterClick NOTIFY disableButtonsAfterClickChanged)
    Q_PROPERTY(bool showCharacterInfo READ showCharacterInfo WRITE setShowCharacterInfo NOTIFY showCharacterInfoChanged)
    Q_PROPERTY(QString loyaltyTitle READ loyaltyTitle NOTIFY dataChanged)
    Q_PROPERTY(QString lastGameLogin READ lastGameLogin NOTIFY dataChanged)
    Q_PROPERTY(marok::gamewindow::TAccountBadgeListData* accountBadgeList READ accountBadgeList NOTIFY dataChanged)
    Q_PROPERTY(
        marok::gamewindow::TAccountCharacterListData* accountCharacterList READ accountCharacterList NOTIFY dataChanged)
    Q_PROPERTY(QObject* characterInfoDialogController READ characterInfoDialogController CONSTANT)

public:
    // All three arguments go to the embedded character view; the page keeps none of them itself.
    TFriendsAccountSearchPageController(std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                                        QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TFriendsAccountSearchPageController() override;

    // Replaces the previous session and may be given null, after which the result getters return
    // default values.
    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override;

    bool showAccountInfo() const;
    bool isOnline() const;
    bool isPremium() const;
    bool isFriendOrInvited() const;
    bool isOnBlacklist() const;
    bool hasMainCharacter() const;
    QString loyaltyTitle() const;
    QString lastGameLogin() const;
    bool showEmptyTab() const { return m_showEmptyTab; }
    bool showNoResultsFound() const { return m_showNoResultsFound; }
    bool showLoadingComponent() const { return m_showLoadingComponent; }
    bool disableButtonsAfterClick() const { return m_disableButtonsAfterClick; }
    bool showCharacterInfo() const { return m_showCharacterInfo; }
    // Also the property's write function, so QML and the controller's own slots open and close the
    // view by the same path.
    void setShowCharacterInfo(bool showCharacterInfo);
    // The controller keeps ownership of both lists. The next results replace them, so read the
    // pointer again after dataChanged instead of storing it.
    TAccountBadgeListData* accountBadgeList() const { return m_pBadges; }
    TAccountCharacterListData* accountCharacterList() const { return m_pCharacters; }
    QObject* characterInfoDialogController() const;
    TCharacterInfoDialogController& characterInfo() const { return *m_pCharacterInfo; }

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;
    void onClickedSearchForCharacter(QString SearchString);
    void openCyclopediaCharacterInfo(int CharacterID);
    void refreshCurrentCharacterInfo();
    void onClickedInviteAsFriend();
    void onClickedSetOnBlacklist();
    void onBackButtonPressed();
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

Q_SIGNALS:
    // One signal serves every property taken from the result, so the view reads them all again
    // together.
    void dataChanged();
    void showEmptyTabChanged();
    void showNoResultsFoundChanged();
    void showLoadingComponentChanged();
    void disableButtonsAfterClickChanged();
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void showCharacterInfoChanged();
    // Emitted just before showCharacterInfoChanged, with true when the character view opens and
    // false when it closes.
    void showBackButton(bool Value);

private Q_SLOTS:
    void onErrorLoadingCharacter();
    void onNoPermissionToDisplayCharacterSummary();
    void onNoPermissionToInspectCharacter();
    void onAccountSearchResults();
    void onNoResultsFound();
    void onFriendSystemError();

private:
    // Raising a lowered flag twice in a row emits its signal once. The flag passed in and the
    // signal must belong to the same property.
    void setFlag(bool& flag, bool value, void (TFriendsAccountSearchPageController::*changed)());
    void resetPageFlags();
    void closeCharacterView();
    void search(const QString& name);

    ::shared::TQtConnectionManager m_connections;
    // Shared ownership keeps the session alive until another one, or null, is connected.
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    // These do not own the lists, but they turn null if a list is destroyed elsewhere, which keeps
    // the destructor from deleting it twice.
    QPointer<TAccountCharacterListData> m_pCharacters;
    QPointer<TAccountBadgeListData> m_pBadges;
    std::unique_ptr<TCharacterInfoDialogController> m_pCharacterInfo;
    // This value and the next two match what resetPageFlags restores, so change them together.
    bool m_showEmptyTab = true;
    bool m_showNoResultsFound = false;
    bool m_showLoadingComponent = false;
    bool m_disableButtonsAfterClick = false;
    bool m_showCharacterInfo = false;
};

}  // namespace marok::gamewindow
