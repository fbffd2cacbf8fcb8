// The game client's game window: the item that fills the client window, its map window pane,
// the event schedule it previews, and the start-up checks it shows its questions for.
#include "client/gameclient.h"
#include "client/screenshotpart.h"

#include "config/clientoptions.h"
#include "config/marokconfig.h"
#include "config/marokconfigkeys.h"
#include "gamewindow/actionbars/actionbarspart.h"
#include "gamewindow/chat/chatpart.h"
#include "gamewindow/framework/dialogstackcontroller.h"
#include "gamewindow/mapwindow/mapwindowcontroller.h"
#include "gamewindow/mapwindow/mapwindowpart.h"
#include "gamewindow/mapwindow/worldmapquickitem.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/panels/sidebarpanelsmanager.h"
#include "gamewindow/panels/sidebarpanelspart.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "gamewindow/sidebar/sidebarspart.h"
#include "gamewindow/sidebarwidgetkinds/everysidebarwidgetkind.h"
#include "gamewindow/social/socialpart.h"
#include "gamewindow/tutorial/tutorialpart.h"
#include "gamewindow/widgets/sidebarwidgetsmanager.h"
#include "gamewindow/widgets/sidebarwidgetspart.h"
#include "gamewindow/window/gamewindowpart.h"
#include "input/eventfiltermanager.h"
#include "news/events/eventsstorage.h"
#include "news/events/eventsuploader.h"
#include "shared/network/jsondocumenthttppostsender.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtDebug>

namespace marok::client {

namespace {

// The web services the start screen and the tutorial post to, each named once per start when
// its address cannot be used: their many senders know only the address, not its setting.
void reportUnusableWebServiceAddresses(const config::TMarokConfig& configuration)
{
    // The section and key go into the log line along with the address, so the reader can find the
    // setting that holds it.
    for (const QString& key : {config::CLIENT_WEB_SERVICE_KEY, config::TUTORIAL_PROGRESS_WEB_SERVICE_KEY}) {
        const QUrl url = configuration.getUrl(key, QUrl());
        if (!::shared::isAllowedServiceUrl(url))
            ::shared::logServiceAddressRefusal(url, configuration.describeSetting(config::URLS_SECTION, key));
    }
}

}  // namespace

// Builds the controller, loads its window, wraps it in a feature part and connects its signals, in
// that order. The other create methods here reach the window through m_pGameWindow, and apart from
// createTutorial they use it without a test, so this one has to run before them.
void TGameClient::createGameWindow()
{
    const auto pConfiguration = getConfiguration();
    if (pConfiguration)
        reportUnusableWebServiceAddresses(*pConfiguration);
    // Without a configuration both addresses are empty URLs, and the window is still made.
    const QUrl clientWebService = pConfiguration ? pConfiguration->getClientWebServiceUrl() : QUrl();
    const QUrl hints = pConfiguration ? pConfiguration->getUrl(config::HINTS_URL_KEY, QUrl()) : QUrl();
    auto pGameWindow = std::make_shared<gamewindow::TGameWindowController>(
        getGameActionRouter(), getAppearanceInstanceFactory(), getQmlEngine(), getClientOptions(),
        m_pPlaceholderItem.data(), m_pEventFilterManager, hints, clientWebService, getMarokFileSystemHelper(),
        m_pClock);
    // A dialog shown before the game window (a save that failed at the start) keeps the keyboard
    // that the faces take as they load.
    pGameWindow->setDialogShown(!gamewindow::noDialogOpen());
    pGameWindow->loadGameWindow();
    // This has to follow the load: given earlier, the keyboard would be lost again to the faces
    // that take it while loading.
    if (m_pDialogStackController)
        m_pDialogStackController->giveKeyboardToTopDialog();
    // The shared pointer is copied rather than moved, because the next line still dereferences it.
    m_pGameWindow = addFeaturePart(std::make_unique<gamewindow::TGameWindowPart>(pGameWindow));
    connectGameWindow(*pGameWindow);
}

// A const reference is enough although the slots change the window, since connect takes both
// sender and receiver as pointers to const. Qt drops each connection when either end is destroyed,
// so nothing has to be disconnected by hand.
void TGameClient::connectGameWindow(const gamewindow::TGameWindowController& gameWindow)
{
    using gamewindow::TGameWindowController;
    // Both directions are connected together or not at all. With the release alone, the chat input
    // would give up the keyboard to the first dialog and not be bound to it again.
    if (m_pEventFilterManager) {
        // While a dialog holds the keyboard, the chat input does not.
        connect(m_pEventFilterManager.get(), &input::TEventFilterManager::requestDialogFocus, &gameWindow,
                &TGameWindowController::releaseFocusFromChatInput);
        connect(m_pEventFilterManager.get(), &input::TEventFilterManager::releaseDialogFocus, &gameWindow,
                &TGameWindowController::bindFocusToChatInput);
    }
    // The top dialog keeps the keyboard: no key reaches the login mask beneath it.
    if (m_pDialogStackController)
        connect(m_pDialogStackController.get(), &gamewindow::TDialogStackController::dialogVisible, &gameWindow,
                &TGameWindowController::setDialogShown);
    // From here on the signals run the other way, from the window to the client. The login request
    // carries the address and password that onRequestLoginWithCredentials passes to the
    // authentication controller.
    connect(&gameWindow, &TGameWindowController::loginRequested, this, &TGameClient::onRequestLoginWithCredentials);
    connect(&gameWindow, &TGameWindowController::gameExitRequested, this, &TGameClient::onExitClientRequested);
    connect(&gameWindow, &TGameWindowController::openLauncherRequested, this, &TGameClient::onOpenLauncherRequested);
    connect(&gameWindow, &TGameWindowController::newLeftAndRightStatusActionBarWidth, this,
            &TGameClient::newLeftAndRightStatusActionBarWidth);
}

// Places the map window in the pane item of the game window. It has to run before createSidebars,
// which takes the unused width from m_pMapWindow and skips that connection when there is none.
void TGameClient::createMapWindow()
{
    m_pMapWindow = addFeaturePart(std::make_unique<gamewindow::TMapWindowPart>(
        featurePartContext(), m_pGameWindow->controller().mapWindowPaneItem(), getClientOptions(),
        getMouseInputMapper()));
    // The part may come without a controller. With one, its wish for a frame ends in the same slot
    // that the primary session's incoming messages use.
    if (m_pMapWindow->controller() != nullptr)
        connect(m_pMapWindow->controller(), &gamewindow::TMapWindowController::frameWorkWanted, this,
                &TGameClient::requestFrameWork);
}

void TGameClient::createChat()
{
    const auto pConfiguration = getConfiguration();
    gamewindow::TChatPartServices services;
    // With no configuration the length is the default stored in the setting itself, so the chat
    // gets a defined limit either way.
    services.maximumHistoryLength = pConfiguration
        ? pConfiguration->getUIntWithMinimum(config::MAX_CHAT_INPUT_HISTORY_LENGTH_SETTING)
        : config::MAX_CHAT_INPUT_HISTORY_LENGTH_SETTING.defaultValue;
    QQuickItem* pGameWindowItem = m_pGameWindow->controller().gameWindowItem();
    // findChild searches the whole object tree below the window item by objectName, so an item
    // there has to keep the name "chat". The pointer is null when the window item is missing or no
    // item has that name.
    services.pChatItem = pGameWindowItem != nullptr ? pGameWindowItem->findChild<QQuickItem*>(QStringLiteral("chat"))
                                                    : nullptr;
    services.pClientOptions = getClientOptions();
    services.pMouseInputMapper = getMouseInputMapper();
    services.pFileSystemHelper = getMarokFileSystemHelper();
    services.pClockService = m_pClock;
    services.pUrlTools = m_pMarokUrlTools;
    services.pChatModeManager = getChatModeManager();
    services.pWhiteBlacklist = getWhiteBlacklist();
    // The client keeps no pointer of its own to the chat part here, unlike the parts that later
    // methods need again.
    addFeaturePart(gamewindow::createChatPart(featurePartContext(), services));
}

void TGameClient::createScreenshots()
{
    // An item has a window only once it is in a scene, so null is possible even while the
    // placeholder exists. The part then gets a null content item.
    QQuickWindow* pWindow = m_pPlaceholderItem.isNull() ? nullptr : m_pPlaceholderItem->window();
    // The action router is passed by reference, so it must exist by now, while the window's
    // content item may be null.
    m_pScreenshots = addFeaturePart(std::make_unique<TScreenshotPart>(
        getClientOptions(), getMarokFileSystemHelper(), m_pClock, pWindow != nullptr ? pWindow->contentItem() : nullptr,
        m_pGameWindow->controller().mapWindowPaneItem(), getGameWindowController(), *getGameActionRouter()));
}

// Makes sidebars, widgets and panels in this order, because each later part is handed the manager
// of an earlier one. Without a sidebar manager it stops after the first part, and neither widgets
// nor panels are made.
void TGameClient::createSidebars()
{
    m_pSidebars = addFeaturePart(std::make_unique<gamewindow::TSidebarsPart>(
        featurePartContext(), m_pGameWindow->controller().gameWindowItem()));
    gamewindow::TSidebarManager* pManager = m_pSidebars->manager();
    if (pManager == nullptr)
        return;
    // This passes one signal on as another and reports later changes only, so the number the
    // manager starts with is emitted separately below.
    connect(pManager, &gamewindow::TSidebarManager::numberOfSidebarsChanged, this,
            &TGameClient::numberOfSidebarsChanged);
    // Later widths arrive through the signal, and the present one is read once from the pane. If
    // the pane had no such property, the invalid QVariant would turn into a width of 0.
    if (m_pMapWindow != nullptr && m_pMapWindow->controller() != nullptr) {
        connect(m_pMapWindow->controller(), &gamewindow::TMapWindowController::unusedWidthChanged, pManager,
                &gamewindow::TSidebarManager::onUnusedWidthChanged);
        // The map window told its first width before the sidebars were there.
        if (m_pMapWindow->paneItem() != nullptr)
            pManager->onUnusedWidthChanged(m_pMapWindow->paneItem()->property("unusedWidth").toInt());
    }
    // Listeners learn the starting number here: a manager that already holds two sidebars is
    // announced as 2.
    Q_EMIT numberOfSidebarsChanged(pManager->sidebars().size());
    m_pSidebarWidgets = addFeaturePart(std::make_unique<gamewindow::TSidebarWidgetsPart>(
        featurePartContext(), m_pSidebars->sharedManager(), m_pEventFilterManager,
        m_pGameWindow->controller().gameWindowItem(), m_pPremiumTimeStorage, getMouseInputMapper(), getClientOptions(),
        getSpellInfoStorage(), getMarokFileSystemHelper()));
    // Each feature adds its widget kinds, one row per feature of the list.
    if (gamewindow::TSidebarWidgetsManager* pWidgets = m_pSidebarWidgets->manager())
        gamewindow::registerEverySidebarWidgetKind(*pWidgets);
    // The widget kinds are registered before the panels receive the same widgets manager. That
    // pointer may be null, as the test above allows for.
    m_pSidebarPanels = addFeaturePart(std::make_unique<gamewindow::TSidebarPanelsPart>(
        featurePartContext(), m_pSidebars->sharedManager(), getClientOptions(), m_pPremiumTimeStorage,
        m_pSidebarWidgets->manager(), getMouseInputMapper()));
    // The social part has to be made before this method if the panels are to get its dialog, as
    // nothing here hands it over later.
    if (m_pSocial != nullptr)
        m_pSidebarPanels->setSocialDialog(m_pSocial->holder());
    // The primary session gets its minimap storages from the same three getters in
    // setPrimaryGameSession.
    if (auto* pPanels = m_pSidebarPanels->manager())
        pPanels->connectMinimapStorages(getMinimapTileStorage(), getMinimapMarkerStorage(),
                                        getCyclopediaMapStaticDataStorage());
}

// Without a game window there is no overlay item to draw on, so m_pTutorial is left as it was.
void TGameClient::createTutorial()
{
    if (m_pGameWindow == nullptr)
        return;
    // Markers are searched in everything the client shows: the game window and its dialogs.
    m_pTutorial = addFeaturePart(std::make_unique<gamewindow::TTutorialPart>(
        featurePartContext(), m_pGameWindow->controller().tutorialOverlayItem(), m_pPlaceholderItem.data(),
        m_pEventFilterManager));
}

void TGameClient::createActionBars()
{
    gamewindow::TActionBarsServices services;
    services.pGameWindowItem = m_pGameWindow->controller().gameWindowItem();
    services.pClientOptions = getClientOptions();
    services.pChatModeManager = m_pChatModeManager;
    services.pEventFilterManager = m_pEventFilterManager;
    services.pSpellInfoStorage = getSpellInfoStorage();
    services.pPassiveAbilityInfoStorage = getPassiveAbilityInfoStorage();
    m_pActionBars = addFeaturePart(std::make_unique<gamewindow::TActionBarsPart>(featurePartContext(), services));
}

// Connects the path of the event schedule: the start screen asks the uploader, and the uploader's
// result goes to the storage and to the window. The method itself asks for no update;
// requestEventSchedule does that.
void TGameClient::createEvents()
{
    const auto pConfiguration = getConfiguration();
    m_pEventsUploader = std::make_shared<news::TEventsUploader>(
        std::make_unique<::shared::TJsonDocumentHttpPostSender>(),
        pConfiguration ? pConfiguration->getClientWebServiceUrl() : QUrl(), getMarokFileSystemHelper(), m_pClock);
    m_pEventsStorage = std::make_shared<news::TEventsStorage>();
    gamewindow::TGameWindowController* pGameWindow = &m_pGameWindow->controller();
    // Every return to the start screen checks the schedule again.
    connect(pGameWindow, &gamewindow::TGameWindowController::startScreenNowDisplayed, m_pEventsUploader.get(),
            &news::TEventsUploader::requestUpdate);
    connect(m_pEventsUploader.get(), &news::TEventsUploader::updated, m_pEventsStorage.get(),
            &news::TEventsStorage::onEventsUpdated);
    // Qt calls the slots of a signal in the order they were connected, so within one thread the
    // storage has handled the new schedule before the window hears of it.
    connect(m_pEventsUploader.get(), &news::TEventsUploader::updated, pGameWindow,
            &gamewindow::TGameWindowController::onEventScheduleUpdated);
}

// Needs createEvents to have run, since that is where the uploader is made.
void TGameClient::requestEventSchedule()
{
    m_pEventsUploader->requestUpdate();
}

// Shows at most one of two messages. A failed load comes first and ends the check, so the renderer
// question is put only for options that were really read.
void TGameClient::checkClientOptionsAtStart()
{
    const auto pOptions = getClientOptions();
    if (pOptions->hasLoadFailed()) {
        // The options in use are the defaults; the broken file was moved aside.
        const QString reason = pOptions->getLoadErrorText();
        // A reason "bad value" gives that text, an empty line and then the translated explanation;
        // without a reason the explanation stands alone.
        const QString text = (reason.isEmpty() ? QString() : reason + QStringLiteral("\n\n"))
            + qtTrId("configuration_invalid");
        if (auto* pDialog = getConfigurationInvalidDialog()) {
            pDialog->showMessage(qtTrId("configuration_invalid_caption"), text, gamewindow::createOkButtons());
            qInfo().noquote() << "Shown to the user:" << text;
        }
        return;
    }
    if (!pOptions->isRendererChangeConfirmationRequired())
        return;
    // The file holds the automatic renderer while the question is open, so that a renderer that
    // crashes the client is not used again at the next start.
    const int renderer = pOptions->getIntOption(config::EClientOption::RendererIndex);
    // The chosen index is read before this point because the next lines overwrite it. With a
    // stored index of 2, the file gets 0 and a cleared flag, while the question below still
    // receives 2. If the client ends before an answer, the next start uses 0 and does not ask.
    pOptions->setRendererChangeConfirmationRequired(false);
    pOptions->setIntOption(config::EClientOption::RendererIndex, 0);
    pOptions->saveToJsonFile();
    m_pGameWindow->controller().askKeepRendererAfterRestart(renderer);
}

}  // namespace marok::client
