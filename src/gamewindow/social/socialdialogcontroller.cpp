/*
 * Runs the social dialog: it builds the tab pages once, keeps them for its whole life and moves
 * between them while the view is created and closed around them. setCurrentTab() is the one place
 * that changes the tab, so the page being left is told to hide before the next is told to show.
 * Game actions flow both ways: those of the pages are republished, and incoming ones pick a tab or
 * reach the account search. A change of session closes the dialog first, then rewires the pages
 * and the error signals.
 */
#include "gamewindow/social/socialdialogcontroller.h"

#include "friends/friendsprotocolmessagehandler.h"
#include "game/igamesession.h"
#include "game/premiumtimestorage.h"
#include "gameactions/socialactions.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/social/friendsaccountsearchpagecontroller.h"
#include "gamewindow/social/friendsbadgespagecontroller.h"
#include "gamewindow/social/friendsconfigurationpagecontroller.h"
#include "gamewindow/social/friendsfriendlistpagecontroller.h"
#include "gamewindow/social/friendsinvitespagecontroller.h"
#include "gamewindow/teamfinder/teamassemblepagecontroller.h"
#include "gamewindow/teamfinder/teamjoinpagecontroller.h"
#include "qmlcomponents/registerqmltypes.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"

#include <QLoggingCategory>

#include <exception>

namespace marok::gamewindow {

namespace {
Q_LOGGING_CATEGORY(socialDialogLog, "marok.gamewindow.social.dialog")
}

const QUrl TSocialDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/SocialDialog.qml"));

TSocialDialogController::TSocialDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                 std::shared_ptr<marok::config::TClientOptions> pClientOptions)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pFriendList(std::make_unique<TFriendsFriendListPageController>(pEngine, pParentItem))
    , m_pInvites(std::make_unique<TFriendsInvitesPageController>())
    , m_pAccountSearch(
          std::make_unique<TFriendsAccountSearchPageController>(std::move(pClientOptions), pEngine, pParentItem))
    , m_pBadges(std::make_unique<TFriendsBadgesPageController>())
    , m_pConfiguration(std::make_unique<TFriendsConfigurationPageController>())
    , m_pJoinTeam(std::make_unique<TTeamJoinPageController>())
    , m_pAssembleTeam(std::make_unique<TTeamAssemblePageController>(pEngine, pParentItem))
    , m_pMessageDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
{
    m_pMessageDialog->m_CloseDialogOnButtonClick = true;
    // Whoever listens to the dialog's publishGameAction gets the actions of all seven pages, so a
    // new page needs a connection here as well as entries in pageOf() and in the loop of
    // connectToGameSession().
    connect(m_pFriendList.get(), &TFriendsFriendListPageController::publishGameAction, this,
            &TSocialDialogController::publishGameAction);
    connect(m_pInvites.get(), &TFriendsInvitesPageController::publishGameAction, this,
            &TSocialDialogController::publishGameAction);
    connect(m_pAccountSearch.get(), &TFriendsAccountSearchPageController::publishGameAction, this,
            &TSocialDialogController::publishGameAction);
    connect(m_pBadges.get(), &TFriendsBadgesPageController::publishGameAction, this,
            &TSocialDialogController::publishGameAction);
    connect(m_pConfiguration.get(), &TFriendsConfigurationPageController::publishGameAction, this,
            &TSocialDialogController::publishGameAction);
    connect(m_pJoinTeam.get(), &TTeamJoinPageController::publishGameAction, this,
            &TSocialDialogController::publishGameAction);
    connect(m_pAssembleTeam.get(), &TTeamAssemblePageController::publishGameAction, this,
            &TSocialDialogController::publishGameAction);
    // The dialog keeps the back button's state, but the account search governs it: the page asks
    // for its visibility, and clicks return to the page through backButtonClicked.
    connect(m_pAccountSearch.get(), &TFriendsAccountSearchPageController::showBackButton, this,
            &TSocialDialogController::onShowBackButton);
    connect(this, &TSocialDialogController::backButtonClicked, m_pAccountSearch.get(),
            &TFriendsAccountSearchPageController::onBackButtonPressed);
}

TSocialDialogController::~TSocialDialogController()
{
    // The pages are still alive here, since members are destroyed after this body, so the page on
    // view gets its hideDialogTab().
    closeDialog();
}

void TSocialDialogController::connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession)
{
    // Closing comes first so that the page on view hides while it still has its old session. The
    // message dialog is separate and needs its own call.
    closeDialog();
    m_pMessageDialog->closeDialog();
    m_sessionConnections.disconnectAll();
    // Runs before the null check below, so the pages also hear that there is no session.
    for (const EDialogTab tab :
         {FriendList, Invites, AccountSearch, Badges, FriendsConfiguration, JoinTeam, AssembleTeam})
        pageOf(tab)->connectToGameSession(pGameSession);
    m_pGameSession = pGameSession;
    if (!m_pGameSession)
        return;
    if (const auto pFriends = m_pGameSession->getFriendsProtocolMessageHandler()) {
        using marok::friends::TFriendsProtocolMessageHandler;
        m_sessionConnections.addConnection(connect(pFriends.get(),
                                                   &TFriendsProtocolMessageHandler::cannotUseFriendSystemError, this,
                                                   &TSocialDialogController::onCannotUseFriendSystem));
        m_sessionConnections.addConnection(connect(pFriends.get(),
                                                   &TFriendsProtocolMessageHandler::genericFriendSystemError, this,
                                                   &TSocialDialogController::showError));
    }
}

void TSocialDialogController::setPremiumTimeStorage(
    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // Drops the link to the old storage, which may live on elsewhere. On the first call the
    // connection is empty and disconnecting it does nothing.
    disconnect(m_premiumConnection);
    m_pPremiumTimeStorage = pPremiumTimeStorage;
    if (m_pPremiumTimeStorage)
        m_premiumConnection = connect(m_pPremiumTimeStorage.get(),
                                      &marok::game::TPremiumTimeStorage::premiumTimeChanged, this,
                                      &TSocialDialogController::premiumTimeChanged);
    m_pJoinTeam->setPremiumTimeStorage(pPremiumTimeStorage);
    m_pAssembleTeam->setPremiumTimeStorage(std::move(pPremiumTimeStorage));
    // Emitted even for a null storage, because hasPremium() may now answer differently.
    Q_EMIT premiumTimeChanged();
}

bool TSocialDialogController::hasPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

void TSocialDialogController::onRefreshButtonClicked()
{
    if (!m_pGameSession || !hasPremium())
        return;
    if (const auto pHandler = m_pGameSession->getTeamFinderProtocolMessageHandler())
        pHandler->sendRequestTeamList();
}

void TSocialDialogController::showError(const QString& message)
{
    // The server's text is shown as it came: the message dialog takes it as plain text.
    try {
        // A std::exception from showing the message is only logged, so onCannotUseFriendSystem()
        // still goes on to close the dialog.
        m_pMessageDialog->showMessage(qtTrId("error"), message, createOkButtons());
    } catch (const std::exception& error) {
        qCWarning(socialDialogLog) << "The friend system's error could not be shown:" << error.what();
    }
}

void TSocialDialogController::onCannotUseFriendSystem()
{
    showError(qtTrId("friends_function_not_available"));
    closeDialog();
}

void TSocialDialogController::setCyclopediaMapStaticDataStorage(
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticData)
{
    m_pJoinTeam->setCyclopediaMapStaticDataStorage(pCyclopediaMapStaticData);
    m_pAssembleTeam->setCyclopediaMapStaticDataStorage(std::move(pCyclopediaMapStaticData));
}

QObject* TSocialDialogController::friendListController() const
{
    return m_pFriendList.get();
}

QObject* TSocialDialogController::invitesController() const
{
    return m_pInvites.get();
}

QObject* TSocialDialogController::accountSearchController() const
{
    return m_pAccountSearch.get();
}

QObject* TSocialDialogController::badgesController() const
{
    return m_pBadges.get();
}

QObject* TSocialDialogController::configurationController() const
{
    return m_pConfiguration.get();
}

QObject* TSocialDialogController::joinTeamController() const
{
    return m_pJoinTeam.get();
}

QObject* TSocialDialogController::assembleTeamController() const
{
    return m_pAssembleTeam.get();
}

// The single mapping from tab to page. Null means that the value has no page, as for
// NoTabInitialState, and callers use it as their validity test. The dialog keeps ownership.
IDialogTabPage* TSocialDialogController::pageOf(EDialogTab tab) const
{
    switch (tab) {
    case FriendList:
        return m_pFriendList.get();
    case Invites:
        return m_pInvites.get();
    case AccountSearch:
        return m_pAccountSearch.get();
    case Badges:
        return m_pBadges.get();
    case FriendsConfiguration:
        return m_pConfiguration.get();
    case JoinTeam:
        return m_pJoinTeam.get();
    case AssembleTeam:
        return m_pAssembleTeam.get();
    default:
        return nullptr;
    }
}

void TSocialDialogController::setCurrentTab(EDialogTab tab)
{
    // m_dialogTab still names the old tab while both pages are called, so a page that asks
    // dialogTab() there gets the tab being left.
    if (IDialogTabPage* pCurrent = pageOf(m_dialogTab))
        pCurrent->hideDialogTab();
    if (IDialogTabPage* pNew = pageOf(tab))
        pNew->showDialogTab();
    else
        tab = NoTabInitialState;
    m_dialogTab = tab;
    // This also notifies for refreshButtonVisible, which is derived from the tab, so it must
    // follow the assignment for QML to read the new value.
    Q_EMIT dialogTabChanged();
}

void TSocialDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

void TSocialDialogController::onDialogBecomesVisible()
{
    if (m_dialogTab == AccountSearch && m_pAccountSearch->showCharacterInfo())
        m_pAccountSearch->refreshCurrentCharacterInfo();
}

void TSocialDialogController::showDialog(EDialogTab Tab)
{
    // An open dialog is closed and built anew, so its page is hidden and shown again even if Tab
    // is the current one.
    closeDialog();
    try {
        createDialogItem();
    } catch (const std::exception& error) {
        qCWarning(socialDialogLog) << "The social dialog could not load its view:" << error.what();
        closeDialog();
        return;
    }
    TDialogControllerBase::showDialog();
    // The view exists before the page is told to show. A value without a page, such as
    // NoTabInitialState, falls back to the friend list.
    setCurrentTab(pageOf(Tab) != nullptr ? Tab : FriendList);
}

void TSocialDialogController::closeDialog()
{
    // The test keeps a second close from emitting dialogTabChanged again; closing twice is normal,
    // as showDialog() and the destructor close without asking.
    if (m_dialogTab != NoTabInitialState)
        setCurrentTab(NoTabInitialState);
    TDialogControllerBase::closeDialog();
}

void TSocialDialogController::requestClose()
{
    closeDialog();
}

void TSocialDialogController::requestTabSwitch(int NewTab)
{
    // Zero is NoTabInitialState and has no page, so QML cannot unset the tab this way.
    if (pageOf(static_cast<EDialogTab>(NewTab)) == nullptr) {
        qCWarning(socialDialogLog) << "The social dialog has no page" << NewTab;
        return;
    }
    if (NewTab == m_dialogTab)
        return;
    setCurrentTab(static_cast<EDialogTab>(NewTab));
    Q_EMIT buttonVisibleChanged();
}

void TSocialDialogController::signalBackButtonClicked()
{
    Q_EMIT backButtonClicked();
}

void TSocialDialogController::onShowBackButton(bool Value)
{
    if (Value == m_backButtonVisible)
        return;
    m_backButtonVisible = Value;
    Q_EMIT buttonVisibleChanged();
}

void TSocialDialogController::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    if (const auto* pOpen = dynamic_cast<const gameactions::TGameActionOpenSocialDialog*>(pGameAction.get())) {
        // The action counts pages from 0 while EDialogTab counts from 1: page 5 gives PAGES[5],
        // which is JoinTeam with the value 6. TSocialButtonController's page constants depend on
        // this order. Page -1 or 7 opens the friend list.
        static constexpr EDialogTab PAGES[] = {FriendList,           Invites,  AccountSearch, Badges,
                                               FriendsConfiguration, JoinTeam, AssembleTeam};
        const int page = pOpen->getTab();
        showDialog(page >= 0 && page < int(std::size(PAGES)) ? PAGES[page] : FriendList);
    } else if (dynamic_cast<const gameactions::TGameActionFriendsDialogSearchAccount*>(pGameAction.get()) != nullptr) {
        // The tab changes before the page gets the action below, so the search arrives at a page
        // that has been told to show. If it is already current, it is not hidden and shown again.
        if (m_dialogTab != AccountSearch)
            setCurrentTab(AccountSearch);
    }
    // Every action that is not null reaches the account search, including those that the branches
    // above do not know.
    m_pAccountSearch->handleGameAction(pGameAction);
}

}  // namespace marok::gamewindow
