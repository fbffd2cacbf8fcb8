// The game client's user-interface start: the features of the game window in their order, the
// game-action wiring of the client's router, and the start-up checks.
#include "client/gameclient.h"

#include "authentication/authenticationcollaborators.h"
#include "authentication/authenticationprocesscontroller.h"
#include "authentication/loginrequestuploader.h"
#include "chat/chatmodemanager.h"
#include "client/clientoptionsmodeswitchhandler.h"
#include "client/systemfilechooser.h"
#include "config/clientoptions.h"
#include "config/marokconfig.h"
#include "config/marokconfigkeys.h"
#include "game/gameactionrouter.h"
#include "game/premiumtimestorage.h"
#include "gameactions/interfaceactions.h"
#include "gamewindow/blessings/blessingspart.h"
#include "gamewindow/charactertrade/charactertradedialogcontroller.h"
#include "gamewindow/chat/whiteblacklistdialogcontroller.h"
#include "gamewindow/container/selectobjectamountdialogcontroller.h"
#include "gamewindow/contextmenu/contextmenupart.h"
#include "gamewindow/crashreport/crashreportpart.h"
#include "gamewindow/cyclopedia/cyclopediapart.h"
#include "gamewindow/dialogs/linkcopywarningdialogcontroller.h"
#include "gamewindow/disconnectreaction/disconnectreactionpart.h"
#include "gamewindow/exivaoptions/exivaoptionsdialogcontroller.h"
#include "gamewindow/forge/exaltationforgedialogcontroller.h"
#include "gamewindow/framework/textcopycontroller.h"
#include "gamewindow/highscores/highscoresdialogcontroller.h"
#include "gamewindow/imbuing/imbuingdialogcontroller.h"
#include "gamewindow/inspect/inspectpart.h"
#include "gamewindow/logindialogs/authenticationdialogs.h"
#include "gamewindow/logindialogs/loginuserinterfacepart.h"
#include "gamewindow/mapwindow/mapwindowpart.h"
#include "gamewindow/market/marketcontroller.h"
#include "gamewindow/messagedialog/messagedialogspart.h"
#include "gamewindow/minimap/editminimapmarkerdialogcontroller.h"
#include "gamewindow/news/calendardialogcontroller.h"
#include "gamewindow/news/newsdialogcontroller.h"
#include "gamewindow/options/optionspart.h"
#include "gamewindow/outfits/outfitspart.h"
#include "gamewindow/overlays/overlayspart.h"
#include "gamewindow/panels/premiumpanelcontroller.h"
#include "gamewindow/panels/sidebarpanelsmanager.h"
#include "gamewindow/panels/sidebarpanelspart.h"
#include "gamewindow/prey/preydialogcontroller.h"
#include "gamewindow/questlog/questlogcontroller.h"
#include "gamewindow/quickloot/managelootcontainerdialogcontroller.h"
#include "gamewindow/reporting/bugreportdialogcontroller.h"
#include "gamewindow/reporting/reportviolationcontroller.h"
#include "gamewindow/rewardwall/rewardwalldialogcontroller.h"
#include "gamewindow/servermodaldialog/serverdialogspart.h"
#include "gamewindow/skillwheel/skillwheeldialogcontroller.h"
#include "gamewindow/social/socialpart.h"
#include "gamewindow/stash/confirmmoveobjecttostashdialogcontroller.h"
#include "gamewindow/stash/stashdialogcontroller.h"
#include "gamewindow/store/hirelingnamechangecontroller.h"
#include "gamewindow/store/storedialogcontroller.h"
#include "gamewindow/targetselection/targetselectioncontroller.h"
#include "gamewindow/tournament/tournamentdialogcontroller.h"
#include "gamewindow/widgets/sidebarwidgetsmanager.h"
#include "gamewindow/widgets/sidebarwidgetspart.h"
#include "gamewindow/window/gamewindowpart.h"
#include "input/clipboardgameactionhandler.h"
#include "input/keyboardshortcuthandler.h"
#include "input/openwebsitegameactionhandler.h"
#include "minimap/minimapdiskioasync.h"
#include "minimap/minimapmarkergameactionhandler.h"
#include "news/newsstorage.h"
#include "qmlcomponents/soundhelperservice.h"
#include "shared/crash/crashhandler.h"
#include "shared/crash/pendingcrashreport.h"
#include "sound/gameactionsoundtrigger.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <QtDebug>

#include <exception>
#include <functional>

namespace marok::client {

namespace {

// A null configuration gives an empty QUrl, which is also the fallback handed to getUrl, so
// callers can pass whatever getConfiguration holds without a check. The host of an empty QUrl is
// an empty string.
QUrl loginWebServiceUrl(const config::TMarokConfig* pConfiguration)
{
    return pConfiguration ? pConfiguration->getUrl(QStringLiteral("loginWebService"), QUrl()) : QUrl();
}

// Null is answered like in loginWebServiceUrl, with an empty QUrl. The address is returned by
// value, so it stays valid after the configuration pointer is released.
QUrl clientWebServiceUrl(const config::TMarokConfig* pConfiguration)
{
    return pConfiguration ? pConfiguration->getClientWebServiceUrl() : QUrl();
}

// The template keeps the concrete type of the object for the router's connect call. The row
// captures a plain pointer and owns nothing, so the object must still live when the row's function
// runs. The name is only stored beside the function and takes no part in the connection.
template <typename T>
TGameActionWiringRow publisherRow(const char* name, T* pObject)
{
    return {name, [pObject](game::TGameActionRouter& router) { router.connectGameActionPublisher(pObject); }};
}

// The counterpart for receivers of game actions. It is a row of its own because an object may be
// on both sides: the client, for example, appears in the publisher rows and in the handler rows.
template <typename T>
TGameActionWiringRow handlerRow(const char* name, T* pObject)
{
    return {name, [pObject](game::TGameActionRouter& router) { router.connectGameActionHandler(pObject); }};
}

}  // namespace

// The steps run one after another inside this one try block. When one of them throws, the parts
// made before it stay in place, the steps after it do not run, and userInterfaceStarted is not
// emitted.
void TGameClient::createControllers()
{
    // A timer slot: nothing that the controllers' constructors throw may leave it.
    try {
        createControllersInOrder();
    } catch (const std::exception& error) {
        qCritical() << "Creating the user interface failed:" << error.what();
    }
}

// Moving a row can break a later one without an error. createLogin and createDisconnectReaction
// ask for the game window's controller, and the latter for the login's too, so both must follow
// their sources. wireGameActions passes over objects that are still null, so a controller made
// after it would stay unconnected without any message.
void TGameClient::createControllersInOrder()
{
    // One row per step, in the order of the start. A feature's row makes its part, which makes
    // the feature's controllers and connects them; the client keeps the part and hands it each
    // primary session. A new feature adds its folder and one row here.
    const std::function<void()> steps[] = {
        [this] { recordLoginHostForCrashReports(); },
        [this] { createGameWindow(); },
        [this] { attachMainWindow(); },
        [this] { gamewindow::createProcessWideContextMenuController(featurePartContext(), m_pEventFilterManager); },
        [this] { logScreens(); },
        [this] { createLoginUserInterface(); },
        [this] { createLogin(); },
        [this] { createMessageDialogs(); },
        [this] { createMapWindow(); },
        [this] { createChat(); },
        [this] { createScreenshots(); },
        [this] { createTutorial(); },
        // Before the sidebars: their button bar's social button is told the dialog.
        [this] { createSocial(); },
        [this] { createSidebars(); },
        [this] { createActionBars(); },
        [this] { addFeaturePart(gamewindow::createBlessingsPart(featurePartContext(), m_pPremiumTimeStorage)); },
        [this] { createCyclopedia(); },
        [this] { createEvents(); },
        [this] { addFeaturePart(gamewindow::createCalendarPart(featurePartContext(), m_pClock, m_pEventsStorage)); },
        [this] {
            // The part is also kept in a member of its concrete type, so that the client can reach
            // it directly. Parts that the client needs no further are only added.
            m_pServerDialogs = addFeaturePart(std::make_unique<gamewindow::TServerDialogsPart>(featurePartContext()));
        },
        [this] { addFeaturePart(gamewindow::createHirelingNameChangePart(featurePartContext())); },
        [this] { addFeaturePart(gamewindow::createLinkCopyWarningPart(featurePartContext())); },
        [this] { addFeaturePart(gamewindow::createReportViolationPart(featurePartContext(), m_pClock)); },
        [this] { addFeaturePart(gamewindow::createBugReportPart(featurePartContext())); },
        [this] { addFeaturePart(gamewindow::createWhiteBlacklistPart(featurePartContext(), getWhiteBlacklist())); },
        [this] { addFeaturePart(gamewindow::createExivaOptionsPart(featurePartContext())); },
        [this] { addFeaturePart(market::createMarketPart(featurePartContext(), getClientOptions())); },
        [this] {
            // The arguments are evaluated when this step runs, not when the table is built, so the
            // context and the services are those that the earlier steps have left behind.
            addFeaturePart(gamewindow::createStorePart(featurePartContext(), getDynamicallyLoadedImageManager(),
                                                       getClientOptions()));
        },
        [this] {
            addFeaturePart(gamewindow::createStashPart(featurePartContext(), getMouseInputMapper(),
                                                       getAppearancesManager(), getTraderStorage(),
                                                       getClientOptions()));
        },
        [this] {
            addFeaturePart(gamewindow::createConfirmMoveObjectToStashPart(featurePartContext(), getClientOptions()));
        },
        [this] {
            addFeaturePart(gamewindow::createManageLootContainerPart(featurePartContext(), getClientOptions(),
                                                                     m_pPremiumTimeStorage));
        },
        [this] {
            addFeaturePart(gamewindow::createImbuingPart(featurePartContext(), getAppearanceInstanceFactory(),
                                                         getClientOptions(), m_pPremiumTimeStorage));
        },
        [this] { addFeaturePart(gamewindow::createExaltationForgePart(featurePartContext(), getClientOptions())); },
        [this] { addFeaturePart(gamewindow::createSelectObjectAmountDialogPart(featurePartContext())); },
        [this] { addFeaturePart(gamewindow::createCharacterTradePart(featurePartContext())); },
        [this] { addFeaturePart(gamewindow::createQuestLogPart(featurePartContext())); },
        [this] { addFeaturePart(gamewindow::createHighscoresDialogPart(featurePartContext(), m_pClock)); },
        [this] { addFeaturePart(gamewindow::createPreyPart(featurePartContext(), getClientOptions())); },
        [this] {
            addFeaturePart(gamewindow::createRewardWallPart(featurePartContext(), m_pClock, m_pPremiumTimeStorage));
        },
        [this] { addFeaturePart(gamewindow::createSkillWheelPart(featurePartContext(), m_pPremiumTimeStorage)); },
        [this] {
            addFeaturePart(
                gamewindow::createTournamentPart(featurePartContext(), getClientOptions(), m_pPremiumTimeStorage));
        },
        [this] {
            // Without a configuration the news dialog gets an empty address. The pointer from
            // getConfiguration need only last for this one statement, because the helper returns
            // the address by value.
            addFeaturePart(gamewindow::createNewsDialogPart(featurePartContext(),
                                                            clientWebServiceUrl(getConfiguration().get()),
                                                            m_pNewsStorage, m_pClock, getMarokFileSystemHelper()));
        },
        [this] {
            addFeaturePart(std::make_unique<gamewindow::TInspectPart>(featurePartContext(), getClientOptions()));
        },
        [this] {
            addFeaturePart(std::make_unique<gamewindow::TOutfitsPart>(
                featurePartContext(), getAppearanceInstanceFactory(), getClientOptions()));
        },
        [this] {
            addFeaturePart(gamewindow::createEditMinimapMarkerPart(featurePartContext(), getMinimapMarkerStorage()));
        },
        [this] { createOptionsMenu(); },
        [this] { createDisconnectReaction(); },
        [this] {
            // The overlays are built upon the game window's controller, so without a game window
            // there is nothing to attach them to. m_pOverlays then stays as it was, and code that
            // uses it has to allow for that.
            if (m_pGameWindow != nullptr)
                m_pOverlays = addFeaturePart(std::make_unique<gamewindow::TGameWindowOverlaysPart>(
                    featurePartContext(), m_pGameWindow->controller(), getClientOptions()));
        },
        [this] {
            // The dialog placeholder is the client window's until the game window exists.
            m_pModeSwitch = addFeaturePart(std::make_unique<TClientOptionsModeSwitchPart>(
                std::make_unique<TClientOptionsModeSwitchHandler>(getClientOptions(), m_pPlaceholderItem.data())));
            // A primary session may have begun before this part was made, so the part is handed
            // the current one here.
            m_pModeSwitch->connectToGameSession(m_pPrimaryGameSession);
            // This has to wait for m_pModeSwitch, which was set just above, and for the sidebar
            // widgets, which createSidebars comes much earlier to provide.
            connectSidebarWidgetsToModeSwitch();
        },
        [this] { wireGameActions(); },
        // From here on, texts are shown at once rather than kept for the user interface.
        [this] { m_userInterfaceCreated = true; },
        [this] { showPendingStartupMessage(); },
        [this] { checkClientOptionsAtStart(); },
        [this] { offerPreviousCrashReport(); },
        [this] { requestEventSchedule(); },
        [this] { publishSoundTrigger(); },
        [this] { publishSessiondumpStart(); },
    };
    // The steps run synchronously on the calling thread, so each one finds the finished results of
    // those before it. An exception ends the loop and is caught in createControllers.
    for (const auto& step : steps)
        step();
    // Failed assets change only the log line here. The steps have all run by now, and the signal
    // below is emitted in both cases.
    if (m_assetsFailed)
        qWarning().noquote() << "The game's files failed to load: the user interface is started without them";
    else
        qInfo().noquote() << "The appearances are loaded: the user interface is started";
    // Emitted last, so that a receiver finds the parts made, the game actions wired and the
    // start-up checks begun. It does not promise that every part exists: createLogin, for
    // instance, may have returned without making one.
    Q_EMIT userInterfaceStarted();
}

// The context is put together afresh at each call, because the right dialog placeholder changes
// during the start. A context fetched before the game window exists keeps pointing at the client
// window's placeholder, so each step should fetch its own rather than share an older one.
gamewindow::TFeaturePartContext TGameClient::featurePartContext() const
{
    // Until the game window exists, the client window's dialog placeholder takes the dialogs.
    QQuickWindow* pWindow = m_pPlaceholderItem.isNull() ? nullptr : m_pPlaceholderItem->window();
    // With no placeholder item, or with one that is not in a window yet, both the window and its
    // content item are null. The search below is then skipped.
    QQuickItem* pContentItem = pWindow != nullptr ? pWindow->contentItem() : nullptr;
    // First choice: the placeholder that the game window itself offers. It can be null even with a
    // game window, which is why the next test looks at the result and not at m_pGameWindow.
    QQuickItem* pDialogPlaceholder = m_pGameWindow != nullptr ? m_pGameWindow->controller().dialogPlaceholderItem()
                                                              : nullptr;
    // Second choice: the item with the object name dialogPlaceholder below the window's content
    // item. findChild searches the QObject children recursively and gives null when no item bears
    // that name, so a renamed item in the QML shows up only as a fall through to the last choice.
    if (pDialogPlaceholder == nullptr && pContentItem != nullptr)
        pDialogPlaceholder = pContentItem->findChild<QQuickItem*>(QStringLiteral("dialogPlaceholder"));
    gamewindow::TFeaturePartContext context;
    context.pEngine = getQmlEngine();
    // Last choice: the placeholder item itself. This too can be null once the item is gone, so the
    // field is not guaranteed to be set.
    context.pDialogPlaceholder = pDialogPlaceholder != nullptr ? pDialogPlaceholder : m_pPlaceholderItem.data();
    context.pWindowContentItem = pContentItem;
    // The context carries plain pointers and keeps nothing alive. The router belongs to the
    // client, and a part that stores this pointer must not outlive it.
    context.pGameActionRouter = getGameActionRouter().get();
    return context;
}

void TGameClient::createCyclopedia()
{
    // The services in the braces are matched by position, so their order has to follow the
    // declaration of the type they fill. The member must be set before the session is connected
    // through it.
    m_pCyclopedia = addFeaturePart(gamewindow::createCyclopediaPart(
        featurePartContext(),
        {getAppearancesManager(), getClientOptions(), getMouseInputMapper(), m_pPremiumTimeStorage,
         getMinimapMarkerStorage(), getCyclopediaMapStaticDataStorage()}));
    // A session that began before the user interface reaches the dialog now.
    m_pCyclopedia->connectToGameSession(m_pPrimaryGameSession);
}

// Null until createCyclopedia has run. The pointer leads into the part, which remains the owner,
// so callers check it and do not delete it.
gamewindow::TCyclopediaDialogController* TGameClient::getCyclopediaDialog() const
{
    return m_pCyclopedia != nullptr ? &m_pCyclopedia->controller() : nullptr;
}

void TGameClient::createOptionsMenu()
{
    // The fields are filled by position, not by name. A service added in the middle of the struct
    // has to be added at the same place here, or the later ones shift by one.
    gamewindow::TOptionsPartServices services{
        getClientOptions(),      m_pSlidingFPSCounter,           getMarokFileSystemHelper(),
        m_pEventFilterManager,   getAppearanceInstanceFactory(), getMinimapTileDiskIO(),
        getMinimapTileStorage(), getSpellInfoStorage(),          std::make_shared<TSystemFileChooser>()};
    // The services are moved into the factory, so the local struct must not be read after this
    // line.
    auto* pPart = addFeaturePart(gamewindow::createOptionsPart(featurePartContext(), std::move(services)));
    // The member points at the controller inside the part. The part itself is needed only in this
    // method, to pass on a session that is already running.
    m_pOptionsMenu = &pPart->controller();
    // The menu only asks for the three imports; the conversions are done by the client's own
    // slots. The connections end by themselves when either side is destroyed.
    connect(m_pOptionsMenu, &gamewindow::TOptionsMenuDialogController::standAloneClientConfigImportRequest, this,
            &TGameClient::convertStandaloneClientConfig);
    connect(m_pOptionsMenu, &gamewindow::TOptionsMenuDialogController::standAloneClientMinimapImportRequest, this,
            &TGameClient::convertStandaloneClientMinimap);
    connect(m_pOptionsMenu, &gamewindow::TOptionsMenuDialogController::flashClientMinimapImportRequest, this,
            &TGameClient::convertFlashClientMinimap);
    // A session that began before the user interface reaches the dialog now.
    if (m_pPrimaryGameSession)
        pPart->connectToGameSession(m_pPrimaryGameSession);
}

void TGameClient::createSocial()
{
    // The result is stored before the session is connected, and before createSidebars runs, since
    // getSocialDialog reads this member and would answer null until then.
    m_pSocial = addFeaturePart(gamewindow::createSocialPart(
        featurePartContext(), getClientOptions(), m_pPremiumTimeStorage, getCyclopediaMapStaticDataStorage()));
    m_pSocial->connectToGameSession(m_pPrimaryGameSession);
}

// Null before createSocial has run, so a caller that is moved ahead of that step has to cope with
// having no dialog.
gamewindow::TSocialDialogController* TGameClient::getSocialDialog() const
{
    return m_pSocial != nullptr ? &m_pSocial->controller() : nullptr;
}

// This is the first step of the start, so a crash in any later step already carries the field.
// Only the host is recorded, without path, query or user information. Without a configuration the
// field is set to an empty string.
void TGameClient::recordLoginHostForCrashReports()
{
    const QUrl loginWebService = loginWebServiceUrl(getConfiguration().get());
    ::shared::TCrashHandler::instance().setReportField(QStringLiteral("LoginHost"),
                                                       loginWebService.host(QUrl::FullyDecoded));
}

void TGameClient::attachMainWindow()
{
    // Until the game window exists, the client window is the main window.
    QQuickWindow* pWindow = m_pPlaceholderItem.isNull() ? nullptr : m_pPlaceholderItem->window();
    // The window may be null here, when there is no placeholder item or it is in no window. It is
    // passed on all the same, and connectFrameSignals has a branch for that case.
    setMainWindow(pWindow);
    connectFrameSignals(pWindow);
}

// Each call adds connections and removes none. Calling it twice for the same window would run the
// frame work twice in each of its frames, so it is meant to be called once per window.
void TGameClient::connectFrameSignals(QQuickWindow* pWindow)
{
    if (pWindow != nullptr) {
        // QQuickWindow emits afterAnimating on the GUI thread before the scene graph is
        // synchronised. The direct connection runs the work at that very point, so its changes
        // still reach the frame being prepared; a queued one would come too late for it.
        connect(
            pWindow, &QQuickWindow::afterAnimating, this,
            [this] {
                // The flag is true only while the work runs from within the window's own frame.
                // That tells this path apart from frame work started otherwise, such as by the
                // blink hook or the watchdog.
                m_frameWorkInWindowFrame = true;
                onBeforeRenderFrameMainThread();
                m_frameWorkInWindowFrame = false;
            },
            Qt::DirectConnection);
        // With the threaded render loop frameSwapped is emitted on the render thread, and a direct
        // connection runs the slot there as well. The slot must therefore not touch items or other
        // GUI-thread state without synchronisation.
        connect(pWindow, &QQuickWindow::frameSwapped, this, &TGameClient::onRenderThreadFrameSwapped,
                Qt::DirectConnection);
        // Assigning the new hook destroys the former one, so there is at most one at a time. The
        // hook is given a reference to the window and calls back into the client.
        m_pBlinkHook = std::make_unique<TTextCursorBlinkHook>(*pWindow, [this] { runFrameWorkDueBeforeNextBlink(); });
    } else {
        // Without a window the hook of an earlier window is dropped, so that it does not go on
        // referring to that window.
        m_pBlinkHook.reset();
    }
    // A window that renders nothing never animates: the watchdog starts the frames regardless.
    restartFrameWatchdog();
}

void TGameClient::createLogin()
{
    const auto& userInterface = m_authenticationUserInterface;
    // Returning here leaves m_pLogin unset, and getAuthenticationProcessController then answers
    // null. The later steps allow for it: the wiring rows leave the login out and
    // showPendingStartupMessage skips the abort.
    if (!userInterface.pCharacterSelection || !userInterface.pDialogs) {
        qInfo() << "No login user interface yet: the client stays at its start screen";
        return;
    }
    // Without a configuration the login has no address, and its refusal says which setting that is.
    const auto pConfiguration = getConfiguration();
    // A stand-by configuration built on null settings, so that the uploader can be made in either
    // case and the refusal comes at the login rather than here.
    const config::TMarokConfig noConfiguration(nullptr);
    auto pUploader = authentication::makeLoginRequestUploader(pConfiguration ? *pConfiguration : noConfiguration,
                                                              m_pClock, getClientOptions().get());
    // The options, the premium time storage and the news storage are passed as references, so they
    // must exist before this step runs.
    m_pLogin = addFeaturePart(std::make_unique<TLoginPart>(std::move(pUploader), *getClientOptions(),
                                                           *m_pPremiumTimeStorage, *m_pNewsStorage, userInterface,
                                                           createAssetLoadingState(), m_pClock));
    using authentication::TAuthenticationProcessController;
    // The controller is only the sender in the connections below, for which a pointer to const is
    // enough.
    const TAuthenticationProcessController* pController = m_pLogin->controller().get();
    connect(pController, &TAuthenticationProcessController::requestCharacterGameserverLogin, this,
            &TGameClient::connectClientToGameserverWithExistingCredentials);
    connect(pController, &TAuthenticationProcessController::fpsTrackingActiveChanged, this,
            &TGameClient::onFpsTrackingActiveChanged);
    connect(pController, &TAuthenticationProcessController::optionsTrackingActiveChanged, this,
            &TGameClient::onOptionsTrackingActiveChanged);
    // The game window's controller is the receiver, so Qt removes the connection when that
    // controller goes. Without a game window the connection is left out and is not made up for
    // later, which is why createGameWindow has to come first.
    if (const auto pGameWindow = getGameWindowController())
        connect(pController, &TAuthenticationProcessController::authenticatedChanged, pGameWindow.get(),
                &gamewindow::TGameWindowController::onAuthenticatedChanged);
}

void TGameClient::createMessageDialogs()
{
    m_pMessageDialogs = addFeaturePart(std::make_unique<gamewindow::TMessageDialogsPart>(featurePartContext()));
    // Discarding the connecting dialog is how the player breaks off a login to the game server.
    // The dialog only reports the click; the client does the aborting.
    connect(&m_pMessageDialogs->connectingDialog(), &gamewindow::TMessageDialogController::discardClicked, this,
            &TGameClient::onAbortConnectClientToGameserver);
    connect(&m_pMessageDialogs->quitDialog(), &gamewindow::TMessageDialogController::buttonClicked, this,
            &TGameClient::onConfirmOrCancelExitGame);
    // Without a browser the player is given the page's address to open by hand.
    connect(m_pOpenWebsiteGameActionHandler.get(), &input::TOpenWebsiteGameActionHandler::pageNotOpened, this,
            [pDialog = &m_pMessageDialogs->webPageNotOpenedDialog()](const QUrl& url) {
                // The lambda runs as a slot, and an exception must not travel through Qt's signal
                // delivery. A failure to show the message therefore ends in the log.
                try {
                    pDialog->showMessage(qtTrId("web_page_not_opened_caption"),
                                         qtTrId("web_page_not_opened").arg(url.toString(QUrl::RemoveUserInfo)),
                                         gamewindow::createOkButtons());
                } catch (const std::exception& error) {
                    qWarning() << "The page that no browser opened cannot be told:" << error.what();
                }
            });
}

void TGameClient::createDisconnectReaction()
{
    // Both controllers are fetched at this moment and may be null. The part gets what exists now,
    // so the login and the game window have to be created in earlier steps.
    m_pDisconnectReaction = addFeaturePart(gamewindow::createDisconnectReactionPart(
        featurePartContext(), getAuthenticationProcessController(), getGameWindowController()));
    using gamewindow::TGameSessionDisconnectReactionController;
    const TGameSessionDisconnectReactionController* pReaction = &m_pDisconnectReaction->controller();
    // The queued connection starts the new login from the event loop, after the controller's
    // emitting method has returned. The client thus does not set up a connection while the
    // controller is still in the middle of its own reaction.
    connect(pReaction, &TGameSessionDisconnectReactionController::loginAgainAfterLoginWaitElapsed, this,
            &TGameClient::connectClientToGameserverWithExistingCredentials, Qt::QueuedConnection);
    connect(pReaction, &TGameSessionDisconnectReactionController::quitAndPatchClient, this,
            &TGameClient::onTryToPatchClient);
}

void TGameClient::offerPreviousCrashReport()
{
    m_pCrashReport = addFeaturePart(
        std::make_unique<gamewindow::TCrashReportPart>(featurePartContext(), getMarokFileSystemHelper()));
    // The part may have no dialog controller, in which case there is nothing to connect. The
    // connection is made before offer is called, so an answer given as soon as the dialog opens is
    // not missed.
    if (const auto* pDialog = m_pCrashReport->dialogController())
        connect(pDialog, &gamewindow::TCrashReportDialogController::requestSendCrashReport, this,
                &TGameClient::onSendCrashReportRequested);
    m_pCrashReport->offer();
}

void TGameClient::onSendCrashReportRequested(bool SendFullReport)
{
    // The request comes from a dialog and may arrive when there is no report any more. Then there
    // is nothing to send, and no warning is logged.
    if (m_pCrashReport == nullptr || m_pCrashReport->pendingReport() == nullptr)
        return;
    const auto pConfiguration = getConfiguration();
    // A missing configuration leads to an empty address. That has no https scheme, so the report
    // is not sent and the warning below is logged.
    const QUrl receiver = pConfiguration ? pConfiguration->getUrl(config::CRASH_REPORT_URL_KEY, QUrl()) : QUrl();
    // The files stay until the receiver accepted the report, so that a failed post is offered
    // again at the next start; the sender refuses addresses that are not https.
    if (!m_pCrashReport->send(receiver, SendFullReport))
        qWarning() << "The crash report of the previous run was not sent";
}

void TGameClient::showPendingStartupMessage()
{
    // The usual start has no pending message, and the login is then left alone.
    if (m_PendingStartupMessage.isEmpty())
        return;
    // The login must not go on behind the message.
    if (const auto pLogin = getAuthenticationProcessController())
        Q_EMIT pLogin->abort();
    // This step must come after m_userInterfaceCreated is set, because until then texts are kept
    // for later and not shown.
    Q_EMIT showErrorAsPopupAndCriticalLog(m_PendingStartupMessage);
}

// The rows hold plain pointers, while several getters return shared pointers that are gone at the
// end of their line. The objects stay alive through the parts and members of the client, so the
// rows should be used at once and not be stored.
std::vector<TGameActionWiringRow> TGameClient::gameActionPublisherRows()
{
    std::vector<TGameActionWiringRow> rows;
    // The generic lambda takes each object with its own type, which publisherRow passes on to the
    // router. A null object gets no row, so a feature that was not created is left out rather than
    // connected as null.
    const auto add = [&rows](const char* name, auto* pObject) {
        if (pObject != nullptr)
            rows.push_back(publisherRow(name, pObject));
    };
    add("TKeyboardShortcutHandler", m_pKeyboardShortcutHandler.get());
    add("TGameWindowController", getGameWindowController().get());
    add("TAuthenticationProcessController", getAuthenticationProcessController().get());
    // The dialogs come from the login user interface's part, which may be missing. The typed null
    // from the conditional then falls under the same rule as the others.
    add("TAuthenticationDialogs", m_pLoginUserInterface != nullptr ? m_pLoginUserInterface->dialogs().get() : nullptr);
    add("TClipboardGameActionHandler", m_pClipboardGameActionHandler.get());
    add("TContextMenuController", gamewindow::contextMenuControllerInstance.get());
    add("TTextCopyController", gamewindow::textCopyControllerInstance.get());
    add("TGameSessionDisconnectReactionController", getGameSessionDisconnectReactionController().get());
    add("TSoundHelperService", qmlcomponents::TSoundHelperService::instance().get());
    // The client publishes game actions as well, as publishSoundTrigger does, so it needs its own
    // row here.
    add("TGameClient", this);
    return rows;
}

std::vector<TGameActionWiringRow> TGameClient::gameActionHandlerRows()
{
    std::vector<TGameActionWiringRow> rows;
    const auto add = [&rows](const char* name, auto* pObject) {
        if (pObject != nullptr)
            rows.push_back(handlerRow(name, pObject));
    };
    add("TGameClient", this);
    add("TKeyboardShortcutHandler", m_pKeyboardShortcutHandler.get());
    add("TMinimapMarkerGameActionHandler", m_pMinimapMarkerGameActionHandler.get());
    add("TOpenWebsiteGameActionHandler", m_pOpenWebsiteGameActionHandler.get());
    add("TClipboardGameActionHandler", m_pClipboardGameActionHandler.get());
    add("TGameSessionDisconnectReactionController", getGameSessionDisconnectReactionController().get());
    add("TAuthenticationProcessController", getAuthenticationProcessController().get());
    add("TContextMenuController", gamewindow::contextMenuControllerInstance.get());
    add("TChatModeManager", m_pChatModeManager.get());
    // The name of this row differs from the class of its object, which is
    // TClientOptionsModeSwitchHandler. That does no harm to the wiring, since the name is not used
    // for it. The object exists only after the mode switch step, which comes directly before the
    // wiring.
    add("TClientOptionsModeSwitcher", getClientOptionsModeSwitchHandler());
    return rows;
}

void TGameClient::wireGameActions()
{
    const auto pRouter = getGameActionRouter();
    // The row list is a temporary that lives until the loop ends, so its functions and the
    // pointers in them are used right after they were collected. The router is dereferenced and
    // must exist by now.
    for (const auto& row : gameActionPublisherRows())
        row.connect(*pRouter);
    for (const auto& row : gameActionHandlerRows())
        row.connect(*pRouter);
}

// A signal reaches only what is connected when it is emitted. This step therefore has to stay
// behind wireGameActions, or the trigger would be lost.
void TGameClient::publishSoundTrigger()
{
    Q_EMIT publishGameAction(
        std::make_shared<sound::TGameActionSoundTrigger>(sound::TSoundTriggerData(sound::TGameWindowState{true})));
}

// Null when createLogin has not run yet or has returned early for want of a login user interface.
// The caller shares ownership of the controller for as long as it keeps the result.
std::shared_ptr<authentication::TAuthenticationProcessController> TGameClient::getAuthenticationProcessController()
    const
{
    return m_pLogin != nullptr ? m_pLogin->controller() : nullptr;
}

// Null until createDisconnectReaction has run. The wiring relies on that step being earlier, since
// it asks here for both its publisher row and its handler row.
std::shared_ptr<gamewindow::TGameSessionDisconnectReactionController>
TGameClient::getGameSessionDisconnectReactionController() const
{
    return m_pDisconnectReaction != nullptr ? m_pDisconnectReaction->holder() : nullptr;
}

// Null without a game window. createLogin and createDisconnectReaction ask for it during the
// start, so its value depends on how far the steps have come.
std::shared_ptr<gamewindow::TGameWindowController> TGameClient::getGameWindowController() const
{
    return m_pGameWindow != nullptr ? m_pGameWindow->holder() : nullptr;
}

// The blessings part has no member of its own in the client; it is looked up by its type among the
// added parts. Before its step has run the search finds nothing and the result is null.
gamewindow::TBlessingsDialogController* TGameClient::getBlessingsDialogController() const
{
    const auto* pPart = findFeaturePart<gamewindow::TBlessingsPart>();
    return pPart != nullptr ? &pPart->controller() : nullptr;
}

// Two things can be missing: the sidebar panels part, and the manager within an existing part.
// Either gives null.
gamewindow::TPremiumPanelController* TGameClient::getPremiumPanelController() const
{
    const auto* pPanels = m_pSidebarPanels != nullptr ? m_pSidebarPanels->manager() : nullptr;
    return pPanels != nullptr ? &pPanels->premiumPanel() : nullptr;
}

// The message dialogs are all made by one step, createMessageDialogs. This getter and the three
// after it therefore turn from null to valid together, and the dialogs remain the property of the
// part.
gamewindow::TMessageDialogController* TGameClient::getConnectingDialog() const
{
    return m_pMessageDialogs != nullptr ? &m_pMessageDialogs->connectingDialog() : nullptr;
}

gamewindow::TMessageDialogController* TGameClient::getQuitDialog() const
{
    return m_pMessageDialogs != nullptr ? &m_pMessageDialogs->quitDialog() : nullptr;
}

gamewindow::TMessageDialogController* TGameClient::getLoginAdviceDialog() const
{
    return m_pMessageDialogs != nullptr ? &m_pMessageDialogs->loginAdviceDialog() : nullptr;
}

gamewindow::TMessageDialogController* TGameClient::getConfigurationInvalidDialog() const
{
    return m_pMessageDialogs != nullptr ? &m_pMessageDialogs->configurationInvalidDialog() : nullptr;
}

// Null has two causes: the crash report step has not run, or the part exists but has no dialog.
// offerPreviousCrashReport allows for the second when it connects the dialog.
gamewindow::TCrashReportDialogController* TGameClient::getCrashReportDialogController() const
{
    return m_pCrashReport != nullptr ? m_pCrashReport->dialogController() : nullptr;
}

// The report belongs to the part, and null means that there is no part or nothing pending. Callers
// should ask again each time rather than keep the pointer.
marok::shared::TPendingCrashReport* TGameClient::getPendingCrashReport() const
{
    return m_pCrashReport != nullptr ? m_pCrashReport->pendingReport() : nullptr;
}

// Null without a game window, and also when the game window's controller has no target selection
// to give.
gamewindow::TTargetSelectionController* TGameClient::getTargetSelectionController() const
{
    return m_pGameWindow != nullptr ? m_pGameWindow->controller().targetSelectionController() : nullptr;
}

// The connection is made here and not in createSidebars because the mode switch is created long
// after the widgets. With either of them missing nothing is connected, and since the widgets
// manager is the receiver, Qt drops the connection when it is destroyed.
void TGameClient::connectSidebarWidgetsToModeSwitch()
{
    TClientOptionsModeSwitchHandler* pModeSwitch = getClientOptionsModeSwitchHandler();
    gamewindow::TSidebarWidgetsManager* pWidgets = m_pSidebarWidgets != nullptr ? m_pSidebarWidgets->manager()
                                                                                : nullptr;
    // A switch of the options' mode brings the character's arrangement back.
    if (pModeSwitch != nullptr && pWidgets != nullptr)
        connect(&pModeSwitch->getSwitcher(), &config::TClientOptionsModeSwitcher::configureSidebarFromClientOptions,
                pWidgets, &gamewindow::TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions);
}

// Null until the mode switch step, one of the last before the wiring. Steps ahead of it cannot use
// the handler yet.
TClientOptionsModeSwitchHandler* TGameClient::getClientOptionsModeSwitchHandler() const
{
    return m_pModeSwitch != nullptr ? &m_pModeSwitch->controller() : nullptr;
}

}  // namespace marok::client
