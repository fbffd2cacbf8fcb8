/*
 * Runs the account search page: it sends the player's search to the friends message handler, waits
 * for the search storage to signal an answer, and then tells the view to read the result again.
 * The result itself stays in the session's storage and is read from there on demand, while the
 * page keeps only its display flags and the two list objects. A second path opens one character in
 * an embedded information view, whose failure signals lead back to the search page or to another
 * of its tabs. A session must be connected before searches and clicks have an effect.
 */
#include "gamewindow/social/friendsaccountsearchpagecontroller.h"

#include "friends/friendsaccountsearchstorage.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendsstorage.h"
#include "gameactions/socialactions.h"
#include "gamewindow/cyclopedia/characterinfodialogcontroller.h"
#include "gamewindow/social/socialpagesession.h"
#include "uihelpers/texts.h"

#include <limits>

namespace marok::gamewindow {

namespace {

using marok::friends::TFriendAccountSearchResult;

// The pointer is null when the session offers no search storage, so callers test it before use.
std::shared_ptr<marok::friends::TFriendsAccountSearchStorage> searchStorageOf(
    const std::shared_ptr<marok::game::IGameSession>& pSession)
{
    return friendsPartOf(pSession, &marok::friends::TFriendsStorage::getFriendsAccountSearchStorage);
}

// The result's flag, false without a session.
template <typename TValue>
TValue resultValue(const std::shared_ptr<marok::game::IGameSession>& pSession,
                   TValue TFriendAccountSearchResult::*member)
{
    // The member pointer lets one function serve every field type: the fallback TValue{} is false
    // for a bool and an empty text for a QString. Nothing is cached, so a getter follows the
    // storage at once, and the view learns of it through dataChanged.
    const auto pStorage = searchStorageOf(pSession);
    return pStorage ? pStorage->searchResult().*member : TValue{};
}

}  // namespace

// Empty lists are created up front so the view has objects to bind before the first search. They
// have no parent, so this controller must delete them itself.
TFriendsAccountSearchPageController::TFriendsAccountSearchPageController(
    std::shared_ptr<marok::config::TClientOptions> pClientOptions, QQmlEngine* pEngine, QQuickItem* pParentItem)
    : m_pCharacters(new TAccountCharacterListData())
    , m_pBadges(new TAccountBadgeListData())
    , m_pCharacterInfo(
          std::make_unique<TCharacterInfoDialogController>(pEngine, pParentItem, std::move(pClientOptions)))
{
    // Failures inside the embedded view come back as signals. Two of them close the view, a
    // refused inspection only switches its page, and game actions are passed on signal to signal.
    connect(m_pCharacterInfo.get(), &TCharacterInfoDialogController::errorLoadingCharacter, this,
            &TFriendsAccountSearchPageController::onErrorLoadingCharacter);
    connect(m_pCharacterInfo.get(), &TCharacterInfoDialogController::noPermissionsToViewCharacter, this,
            &TFriendsAccountSearchPageController::onNoPermissionToDisplayCharacterSummary);
    connect(m_pCharacterInfo.get(), &TCharacterInfoDialogController::noPermissionsToInspectCharacter, this,
            &TFriendsAccountSearchPageController::onNoPermissionToInspectCharacter);
    connect(m_pCharacterInfo.get(), &TCharacterInfoDialogController::publishGameAction, this,
            &TFriendsAccountSearchPageController::publishGameAction);
}

TFriendsAccountSearchPageController::~TFriendsAccountSearchPageController()
{
    // Storage and handler signals are cut first so that none reaches the page while its lists are
    // being freed. A QPointer whose list is already gone yields null, which delete accepts.
    m_connections.disconnectAll();
    delete m_pCharacters.data();
    delete m_pBadges.data();
}

void TFriendsAccountSearchPageController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    // The old session's connections go before the new ones are made, or answers from both sessions
    // would arrive here. After the move only m_pGameSession may be used, since the parameter is
    // empty.
    m_connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (const auto pStorage = searchStorageOf(m_pGameSession)) {
        using TStorage = marok::friends::TFriendsAccountSearchStorage;
        m_connections.addConnection(connect(pStorage.get(), &TStorage::receivedAccountSearchResults, this,
                                            &TFriendsAccountSearchPageController::onAccountSearchResults));
        m_connections.addConnection(connect(pStorage.get(), &TStorage::receivedNoResultsFound, this,
                                            &TFriendsAccountSearchPageController::onNoResultsFound));
    }
    // Storage and handler are looked up separately, so a null session simply leaves the page
    // without connections.
    if (const auto pHandler = friendsHandlerOf(m_pGameSession))
        m_connections.addConnection(connect(pHandler.get(),
                                            &marok::friends::TFriendsProtocolMessageHandler::errorReceived, this,
                                            &TFriendsAccountSearchPageController::onFriendSystemError));
    m_pCharacterInfo->connectToGameSession(m_pGameSession);
}

bool TFriendsAccountSearchPageController::showAccountInfo() const
{
    return resultValue(m_pGameSession, &TFriendAccountSearchResult::showAccountInfo);
}

bool TFriendsAccountSearchPageController::isOnline() const
{
    return resultValue(m_pGameSession, &TFriendAccountSearchResult::isOnline);
}

bool TFriendsAccountSearchPageController::isPremium() const
{
    return resultValue(m_pGameSession, &TFriendAccountSearchResult::isPremium);
}

bool TFriendsAccountSearchPageController::isFriendOrInvited() const
{
    return resultValue(m_pGameSession, &TFriendAccountSearchResult::isFriendOrInvited);
}

bool TFriendsAccountSearchPageController::isOnBlacklist() const
{
    return resultValue(m_pGameSession, &TFriendAccountSearchResult::isOnBlacklist);
}

bool TFriendsAccountSearchPageController::hasMainCharacter() const
{
    return resultValue(m_pGameSession, &TFriendAccountSearchResult::hasMainCharacter);
}

QString TFriendsAccountSearchPageController::loyaltyTitle() const
{
    return resultValue(m_pGameSession, &TFriendAccountSearchResult::loyaltyTitle);
}

QString TFriendsAccountSearchPageController::lastGameLogin() const
{
    // Without a session resultValue would hand dateText a default value; this branch answers with
    // the translated unknown text instead.
    if (!m_pGameSession)
        return qtTrId("dummy_unknown");
    return marok::uihelpers::dateText(resultValue(m_pGameSession, &TFriendAccountSearchResult::lastGameLogin));
}

QObject* TFriendsAccountSearchPageController::characterInfoDialogController() const
{
    return m_pCharacterInfo.get();
}

// Stores the flag before emitting, so a binding that reads the getter during the signal sees the
// new value. An unchanged value emits nothing, which lets callers set flags without checking them.
void TFriendsAccountSearchPageController::setFlag(bool& flag, bool value,
                                                  void (TFriendsAccountSearchPageController::*changed)())
{
    if (flag == value)
        return;
    flag = value;
    Q_EMIT(this->*changed)();
}

void TFriendsAccountSearchPageController::resetPageFlags()
{
    // Returns to the state the members start with. The disabled buttons are left alone; new
    // results or a friend system error release them.
    setFlag(m_showEmptyTab, true, &TFriendsAccountSearchPageController::showEmptyTabChanged);
    setFlag(m_showLoadingComponent, false, &TFriendsAccountSearchPageController::showLoadingComponentChanged);
    setFlag(m_showNoResultsFound, false, &TFriendsAccountSearchPageController::showNoResultsFoundChanged);
}

void TFriendsAccountSearchPageController::showDialogTab()
{
    resetPageFlags();
}

void TFriendsAccountSearchPageController::hideDialogTab()
{
    resetPageFlags();
    // Hiding also leaves the character view, so the tab opens on the search page next time.
    closeCharacterView();
}

void TFriendsAccountSearchPageController::setShowCharacterInfo(bool showCharacterInfo)
{
    // Writing the current state again must not load the embedded view or emit the signals a second
    // time.
    if (showCharacterInfo == m_showCharacterInfo)
        return;
    m_showCharacterInfo = showCharacterInfo;
    // Opening starts on the inspection page; if that is refused, onNoPermissionToInspectCharacter
    // moves to the general statistics.
    if (showCharacterInfo)
        m_pCharacterInfo->showDialogTab(marok::cyclopedia::CharacterInfoPageInspection);
    else
        m_pCharacterInfo->hideDialogTab();
    Q_EMIT showBackButton(showCharacterInfo);
    Q_EMIT showCharacterInfoChanged();
}

void TFriendsAccountSearchPageController::search(const QString& name)
{
    const auto pHandler = friendsHandlerOf(m_pGameSession);
    if (!pHandler)
        return;
    // Raised before the request goes out, because an answer delivered during the call would clear
    // the flag and a later raise would leave the page loading. Results, an empty answer or an
    // error lower it again.
    setFlag(m_showLoadingComponent, true, &TFriendsAccountSearchPageController::showLoadingComponentChanged);
    pHandler->searchAccount(name);
}

void TFriendsAccountSearchPageController::onClickedSearchForCharacter(QString SearchString)
{
    search(SearchString);
}

void TFriendsAccountSearchPageController::openCyclopediaCharacterInfo(int CharacterID)
{
    // The number comes from QML as a signed int and must pass this check before the cast below,
    // where -1 would become 4294967295.
    if (!acceptFromQml("the character", CharacterID, std::numeric_limits<int>::max()))
        return;
    // The id has to be set first, because showing the view opens its inspection page straight
    // away.
    m_pCharacterInfo->setCharacterId(static_cast<quint32>(CharacterID));
    setShowCharacterInfo(true);
}

void TFriendsAccountSearchPageController::refreshCurrentCharacterInfo()
{
    // Goes to the embedded view directly, since setShowCharacterInfo(true) returns early while the
    // view is open.
    m_pCharacterInfo->showDialogTab(m_pCharacterInfo->currentDataType());
}

void TFriendsAccountSearchPageController::onClickedInviteAsFriend()
{
    const auto pHandler = friendsHandlerOf(m_pGameSession);
    if (!pHandler)
        return;
    // The account id comes from the stored result and not from QML, so the invitation goes to the
    // account found last.
    pHandler->sendInvite(resultValue(m_pGameSession, &TFriendAccountSearchResult::accountID));
    setFlag(m_disableButtonsAfterClick, true, &TFriendsAccountSearchPageController::disableButtonsAfterClickChanged);
}

void TFriendsAccountSearchPageController::onClickedSetOnBlacklist()
{
    const auto pHandler = friendsHandlerOf(m_pGameSession);
    if (!pHandler)
        return;
    // Works like the invitation and raises the same flag, so either click disables the buttons
    // until new results or an error arrive.
    pHandler->addToBlacklist(resultValue(m_pGameSession, &TFriendAccountSearchResult::accountID));
    setFlag(m_disableButtonsAfterClick, true, &TFriendsAccountSearchPageController::disableButtonsAfterClickChanged);
}

void TFriendsAccountSearchPageController::onBackButtonPressed()
{
    closeCharacterView();
}

void TFriendsAccountSearchPageController::onErrorLoadingCharacter()
{
    closeCharacterView();
}

void TFriendsAccountSearchPageController::onNoPermissionToDisplayCharacterSummary()
{
    closeCharacterView();
}

void TFriendsAccountSearchPageController::onNoPermissionToInspectCharacter()
{
    // The view stays open and only changes its page, so neither showBackButton nor
    // showCharacterInfoChanged is emitted.
    m_pCharacterInfo->showDialogTab(marok::cyclopedia::CharacterInfoPageGeneralStatistics);
}

void TFriendsAccountSearchPageController::closeCharacterView()
{
    if (m_showCharacterInfo)
        setShowCharacterInfo(false);
}

void TFriendsAccountSearchPageController::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    // The cast yields null for any other action and for a null pointer, so both are ignored.
    const auto* pSearch = dynamic_cast<const gameactions::TGameActionFriendsDialogSearchAccount*>(pGameAction.get());
    if (pSearch == nullptr || !m_pGameSession)
        return;
    // The reset must come before the search, because it clears the loading flag that search
    // raises.
    showDialogTab();
    search(pSearch->getText());
}

void TFriendsAccountSearchPageController::onAccountSearchResults()
{
    // The flags are settled before the storage is checked, so the loading state ends even if no
    // storage is found.
    setFlag(m_showEmptyTab, false, &TFriendsAccountSearchPageController::showEmptyTabChanged);
    setFlag(m_showNoResultsFound, false, &TFriendsAccountSearchPageController::showNoResultsFoundChanged);
    setFlag(m_showLoadingComponent, false, &TFriendsAccountSearchPageController::showLoadingComponentChanged);
    setFlag(m_disableButtonsAfterClick, false, &TFriendsAccountSearchPageController::disableButtonsAfterClickChanged);
    const auto pStorage = searchStorageOf(m_pGameSession);
    if (!pStorage)
        return;
    // Plain copies keep the old lists reachable once the QPointer members point to the new ones.
    // They may be null if a list was destroyed elsewhere.
    TAccountCharacterListData* pOldCharacters = m_pCharacters;
    TAccountBadgeListData* pOldBadges = m_pBadges;
    // New wrappers are built instead of refilling the old ones, and both are in place before
    // dataChanged, so the view never reads new characters beside old badges.
    m_pCharacters = new TAccountCharacterListData(pStorage->searchResult().characters);
    m_pBadges = new TAccountBadgeListData(pStorage->searchResult().badges);
    Q_EMIT dataChanged();
    // The view may still bind the old lists until it has seen the change.
    if (pOldCharacters != nullptr)
        pOldCharacters->deleteLater();
    if (pOldBadges != nullptr)
        pOldBadges->deleteLater();
}

void TFriendsAccountSearchPageController::onNoResultsFound()
{
    // The notice appears together with the empty tab, and dataChanged is not emitted because no
    // new lists were built.
    setFlag(m_showEmptyTab, true, &TFriendsAccountSearchPageController::showEmptyTabChanged);
    setFlag(m_showNoResultsFound, true, &TFriendsAccountSearchPageController::showNoResultsFoundChanged);
    // The search was answered: the page waits for nothing more.
    setFlag(m_showLoadingComponent, false, &TFriendsAccountSearchPageController::showLoadingComponentChanged);
}

void TFriendsAccountSearchPageController::onFriendSystemError()
{
    // The slot receives no details of the failed request, so it ends both waits: the one for a
    // search and the one after an invitation or blacklist click.
    setFlag(m_showLoadingComponent, false, &TFriendsAccountSearchPageController::showLoadingComponentChanged);
    setFlag(m_disableButtonsAfterClick, false, &TFriendsAccountSearchPageController::disableButtonsAfterClickChanged);
}

}  // namespace marok::gamewindow
