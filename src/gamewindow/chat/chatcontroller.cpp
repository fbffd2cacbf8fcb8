// The chat controller's construction, its sessions, its views and the channels kept for the next
// login.
#include "gamewindow/chat/chatcontroller.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "chat/chatgameactionprovider.h"
#include "chat/chatgameactions.h"
#include "chat/chatmodemanager.h"
#include "chat/chatprotocolmessagehandler.h"
#include "config/clientoptions.h"
#include "game/igamesession.h"
#include "gameactions/chatactions.h"
#include "gamewindow/chat/chatactiontypes.h"
#include "gamewindow/chat/chatclickaction.h"
#include "input/mouseinputmapper.h"

#include <QMetaMethod>
#include <QQuickItem>
#include <QtDebug>

namespace marok::gamewindow {

namespace {

// The world type whose players set exiva options.
constexpr int CHAT_EXIVA_OPTIONS_WORLD_TYPE = 1;

// A signal of the sender to a function of the QML item, both named; false (logged) when either
// is missing.
bool connectChatToItemFunction(const QObject* pSender, const char* signal, QObject* pItem, const char* function)
{
    // A null object gives false without a log line here; the caller that knows why it is null has
    // to report it.
    if (pSender == nullptr || pItem == nullptr)
        return false;
    const QMetaObject* pSenderMeta = pSender->metaObject();
    const QMetaObject* pItemMeta = pItem->metaObject();
    // A QML function is known only at run time through the item's meta-object, so both ends are
    // looked up by text. Normalizing brings the signatures to the form the meta-object stores, and
    // an unknown one gives -1.
    const int signalIndex = pSenderMeta->indexOfSignal(QMetaObject::normalizedSignature(signal).constData());
    const int functionIndex = pItemMeta->indexOfMethod(QMetaObject::normalizedSignature(function).constData());
    if (signalIndex < 0 || functionIndex < 0
        || !QObject::connect(pSender, pSenderMeta->method(signalIndex), pItem, pItemMeta->method(functionIndex))) {
        qCritical() << "The chat could not connect" << signal << "to the view's" << function;
        return false;
    }
    return true;
}

}  // namespace

// List order is menu order: 83 and 84 form the first group, then comes a separator, then 167, 168
// and 169, and so on. A new entry must be placed in the group where it should appear.
const std::vector<int> TChatController::TAB_CONTEXT_MENU_TYPES = {83, 84, 1,  167, 168, 169, 1,  45, 48, 49,
                                                                  1,  52, 54, 53,  1,   50,  51, 1,  56, 47};

// A history length of 0 is raised to 1. The two channel controllers are built from the members
// m_pClientOptions and m_pMouseInputMapper, because the parameters of those names have been moved
// from by then; this needs both members to be declared before the controllers in the class.
TChatController::TChatController(quint32 maximumHistoryLength, QQuickItem* pDialogParentItem,
                                 QQuickItem* pChatQuickItem, QQmlEngine* pEngine,
                                 std::shared_ptr<config::TClientOptions> pClientOptions,
                                 std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputMapper,
                                 std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                                 std::shared_ptr<::shared::IClockService> pClockService,
                                 std::shared_ptr<marok::shared::TMarokUrlTools> pUrlTools,
                                 std::shared_ptr<chat::TChatModeManager> pChatModeManager)
    : m_ChatInputHistory(std::max<quint32>(maximumHistoryLength, 1))
    , m_pChatQuickItem(pChatQuickItem)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pMouseInputMapper(std::move(pMouseInputMapper))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClockService(std::move(pClockService))
    , m_pUrlTools(std::move(pUrlTools))
    , m_pChatModeManager(std::move(pChatModeManager))
    , m_MainChatChannelController(m_pClientOptions, m_pMouseInputMapper, false)
    , m_SecondaryChatChannelController(m_pClientOptions, m_pMouseInputMapper, true)
    , m_OpenChatChannelDialogController(pEngine, pDialogParentItem)
    , m_InvitePlayerDialogController(qtTrId("chat_invite_player_caption"), qtTrId("chat_enter_character_name"),
                                     MAXIMUM_CHARACTER_NAME_LENGTH, pEngine, pDialogParentItem)
    , m_ExcludePlayerDialogController(qtTrId("chat_exclude_player_caption"), qtTrId("chat_enter_character_name"),
                                      MAXIMUM_CHARACTER_NAME_LENGTH, pEngine, pDialogParentItem)
    , m_MessageDialogController(pEngine, pDialogParentItem)
{
    // Both views are wired alike, so a request from either ends in the same slot. These
    // connections last as long as the controller, unlike those in m_ConnectionManager, which are
    // cut at each change of session.
    for (TChatChannelController* pModel : {&m_MainChatChannelController, &m_SecondaryChatChannelController}) {
        connect(pModel, &TChatChannelController::requestCloseChannel, this, &TChatController::onRequestCloseChannel);
        connect(pModel, &TChatChannelController::requestSubscribeToServerLog, this,
                &TChatController::onRequestSubscribeToServerLog);
        connect(pModel, &TChatChannelController::publishGameAction, this, &TChatController::publishGameAction);
    }
    connect(&m_OpenChatChannelDialogController, &TOpenChatChannelDialogController::requestOpenChanel, this,
            &TChatController::onRequestOpenChanel);
    connect(&m_ChatChannelTabController, &TChatChannelTabController::chatChannelTabClicked, this,
            &TChatController::onChatChannelTabClicked);
    connect(&m_InvitePlayerDialogController, &TGenericEnterTextDialogController::textEntered, this,
            &TChatController::onPlayerNameToInviteToChatChannelReceived);
    connect(&m_ExcludePlayerDialogController, &TGenericEnterTextDialogController::textEntered, this,
            &TChatController::onPlayerNameToExcludeFromChatChannelReceived);
    connect(&m_MessageDialogController, &TMessageDialogController::acceptClicked, this,
            &TChatController::closeMessageDialog);
    // The mode manager is optional: without it no mode change is announced, chatMode() gives 0 and
    // the mode button does nothing.
    if (m_pChatModeManager)
        connect(m_pChatModeManager.get(), &input::IChatModeSource::chatModeChanged, this,
                &TChatController::chatModeChanged);

    // connectToGameSession turns tab focusing off and starts this timer for a session with a chat;
    // the single shot turns focusing on again.
    m_TabFocusDelayTimer.setInterval(TAB_FOCUS_DELAY_MILLISECONDS);
    m_TabFocusDelayTimer.setSingleShot(true);
    connect(&m_TabFocusDelayTimer, &QTimer::timeout, this,
            [this] { m_ChatChannelTabController.setTabFocusingEnabled(true); });
    for (QTimer* pTimer : {&m_MessageIgnoredFlashTimer, &m_ExivaSuppressedFlashTimer}) {
        pTimer->setInterval(FLASH_MILLISECONDS);
        pTimer->setSingleShot(true);
    }
    // The exchange clears the flag and tests its old value in one step, so the end of a flash is
    // announced only if one was showing.
    connect(&m_MessageIgnoredFlashTimer, &QTimer::timeout, this, [this] {
        if (std::exchange(m_messageIgnoredFlash, false))
            Q_EMIT messageIgnoredFlashChanged();
    });
    connect(&m_ExivaSuppressedFlashTimer, &QTimer::timeout, this, [this] {
        if (std::exchange(m_exivaSuppressedFlash, false))
            Q_EMIT exivaSuppressedFlashChanged();
    });

    // The view finds its models through these properties. The cast to QObject* matters because
    // QVariant::fromValue stores the static type, and QML works with QObject pointers. The
    // secondary model starts as null, which means that no second channel is shown.
    setChatItemProperty("chatController", QVariant::fromValue(static_cast<QObject*>(this)));
    setChatItemProperty("chatChannelModel", QVariant::fromValue(static_cast<QObject*>(&m_MainChatChannelController)));
    setChatItemProperty("chatChannelTabModel", QVariant::fromValue(static_cast<QObject*>(&m_ChatChannelTabController)));
    setChatItemProperty("secondaryChatChannelModel", QVariant::fromValue(static_cast<QObject*>(nullptr)));
    connectViewFunctions();

    // The saved mode is applied after chatModeChanged was connected above, so a change announced
    // by this call is passed on too. The mode goes back into the options in
    // saveChatChannelConfiguration.
    if (m_pChatModeManager && m_pClientOptions)
        m_pChatModeManager->setChatMode(m_pClientOptions->getChatOptions().chatModeOn
                                            ? chat::TChatModeManager::CHAT_MODE_ON
                                            : chat::TChatModeManager::CHAT_MODE_OFF);
}

TChatController::~TChatController()
{
    // Saving comes first because it reads the tabs and the session, which must both still be in
    // place.
    saveChatChannelConfiguration();
    m_ConnectionManager.disconnectAll();
    // The view must not keep pointers to this object and its members, which are about to be
    // destroyed. The names have to match the properties set in the constructor.
    for (const char* name : {"chatController", "chatChannelModel", "chatChannelTabModel", "secondaryChatChannelModel"})
        setChatItemProperty(name, QVariant::fromValue(static_cast<QObject*>(nullptr)));
}

void TChatController::connectViewFunctions()
{
    if (m_pChatQuickItem.isNull()) {
        qCritical() << "The chat has no view: the game window has no item \"chat\"";
        return;
    }
    bool connected = connectChatToItemFunction(this, "selectAllChatInput()", m_pChatQuickItem,
                                               "onSelectAllChatInput()");
    // The connect call stands before "&& connected" so that it runs even when an earlier one
    // failed; with the operands swapped, the first failure would skip the rest and their log
    // lines.
    connected = connectChatToItemFunction(&m_MainChatChannelController, "scrollViewToEnd()", m_pChatQuickItem,
                                          "onTriggerScrollChatListToEnd()")
        && connected;
    connected = connectChatToItemFunction(&m_SecondaryChatChannelController, "scrollViewToEnd()", m_pChatQuickItem,
                                          "onTriggerScrollSecondaryChatListToEnd()")
        && connected;
    // True only when all three connections were made.
    m_connectedToView = connected;
}

void TChatController::setChatItemProperty(const char* name, const QVariant& value)
{
    // Without a view the write is dropped, so callers such as the destructor need no check of
    // their own.
    if (!m_pChatQuickItem.isNull())
        m_pChatQuickItem->setProperty(name, value);
}

QVariant TChatController::chatItemProperty(const char* name) const
{
    // Without a view the result is an invalid QVariant, which converts to an empty or zero value.
    return m_pChatQuickItem.isNull() ? QVariant() : m_pChatQuickItem->property(name);
}

bool TChatController::exivaOptionsAvailable() const
{
    // False without a session. The value can change when a session comes, goes or learns its world
    // type, and connectToGameSession arranges the signal for each of these.
    return m_pGameSession && m_pGameSession->getWorldType() == CHAT_EXIVA_OPTIONS_WORLD_TYPE;
}

int TChatController::chatMode() const
{
    return m_pChatModeManager ? m_pChatModeManager->getChatMode() : 0;
}

// Handles a new session and, with null, the end of one. The old session is taken down completely
// before the new one is stored, and the order of the steps counts: what reads the old tabs,
// storage or session comes before what clears them.
void TChatController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // Done while the old channel is still held, so that it is marked as no longer displayed.
    closeSecondaryView();
    // Must run before the tabs are cleared and m_pGameSession is replaced; later it would save an
    // empty tab bar or the wrong session's channels.
    saveChatChannelConfiguration();
    m_MessageDialogController.closeDialog();
    m_OpenChatChannelDialogController.closeDialog();
    m_InvitePlayerDialogController.closeDialog();
    m_ExcludePlayerDialogController.closeDialog();
    // The typed lines of the old session are dropped by assigning an empty history with the same
    // maximum length.
    m_ChatInputHistory = TChatInputHistory(m_ChatInputHistory.getMaximumLength());
    setChatItemProperty("currentChatInput", QString());
    // Cut before the controllers are cleared, so signals sent during the clearing no longer reach
    // the slots connected for the old session.
    m_ConnectionManager.disconnectAll();
    m_MainChatChannelController.clearChatChannel();
    m_SecondaryChatChannelController.clearChatChannel();
    m_ChatChannelTabController.clearChatChannelStorage();
    m_pChatProtocolMessageHandler.reset();
    m_pChatChannelStorage.reset();
    m_ChatChannelTabController.setTabFocusingEnabled(false);
    m_TabFocusDelayTimer.stop();
    // Remembered here because the next line overwrites the pointer, and the signal at the end
    // depends on it.
    const bool hadSession = m_pGameSession != nullptr;
    m_pGameSession = pGameSession;

    const auto pStorage = pGameSession ? pGameSession->getChatChannelStorage() : nullptr;
    const auto pHandler = pGameSession ? pGameSession->getChatProtocolMessageHandler() : nullptr;
    // Both parts are needed. A session that lacks either is treated like no session as far as tabs
    // and message handling go.
    if (pStorage && pHandler) {
        m_pChatChannelStorage = pStorage;
        m_ChatChannelTabController.setChatChannelStorage(pStorage);
        // The current tab is shown by hand once, since setChatChannelStorage ran before the
        // connection below existed; later changes arrive through the signal.
        showCurrentTabInMainView(m_ChatChannelTabController.currentIdentifier());
        m_ConnectionManager.addConnection(connect(&m_ChatChannelTabController,
                                                  &TChatChannelTabController::currentChatChannelChanged, this,
                                                  &TChatController::showCurrentTabInMainView));
        m_ConnectionManager.addConnection(connect(pStorage.get(), &chat::TChatChannelStorage::chatChannelRemoved, this,
                                                  &TChatController::onChatChannelRemoved));
        m_pChatProtocolMessageHandler = pHandler;
        m_ConnectionManager.addConnection(
            connect(pHandler.get(), &chat::TChatProtocolMessageHandler::currentlyAvailableChannels,
                    &m_OpenChatChannelDialogController, &TOpenChatChannelDialogController::showChannelList));
        // The saved channels are requested only after the login has succeeded, not as soon as the
        // session is known.
        m_ConnectionManager.addConnection(connect(pGameSession.get(), &game::IGameSession::gameLoginSuccessful, this,
                                                  &TChatController::openChannelsFromConfig));
        m_TabFocusDelayTimer.start();
        // The world type may be set after the session is connected, so the availability of the
        // exiva options is announced again then.
        m_ConnectionManager.addConnection(connect(pGameSession.get(), &game::IGameSession::worldTypeSet, this,
                                                  &TChatController::exivaOptionsAvailableChanged));
    } else {
        // From here nothing is saved until openChannelsFromConfig has run again, so the empty tab
        // bar cannot replace the stored channel list.
        m_channelsRestored = false;
    }
    // Both views get the session even when it is null or has no chat, so neither keeps the old
    // one.
    m_MainChatChannelController.setGameSession(pGameSession);
    m_SecondaryChatChannelController.setGameSession(pGameSession);
    // Left out only when going from no session to no session, where nothing can have changed.
    if (hadSession || pGameSession)
        Q_EMIT exivaOptionsAvailableChanged();
}

void TChatController::showCurrentTabInMainView(const std::shared_ptr<chat::TChatChannelIdentifierBase>& pIdentifier)
{
    // With no current tab, findChannel gives null, and that null is handed on to the main view.
    m_MainChatChannelController.setChatChannel(findChannel(pIdentifier));
}

std::shared_ptr<chat::TChatChannel> TChatController::findChannel(
    const std::shared_ptr<chat::TChatChannelIdentifierBase>& pIdentifier) const
{
    // A null identifier and a missing storage both give null, so callers have a single case to
    // test.
    return pIdentifier && m_pChatChannelStorage ? m_pChatChannelStorage->findChatChannel(pIdentifier) : nullptr;
}

std::shared_ptr<chat::TChatChannelIdentifierBase> TChatController::currentTabIdentifier() const
{
    return m_ChatChannelTabController.currentIdentifier();
}

TChatChannelController* TChatController::viewController(quint32 visibleChannel)
{
    // Only 1 selects the secondary view; 0 and every other number fall back to the main one.
    return visibleChannel == 1 ? &m_SecondaryChatChannelController : &m_MainChatChannelController;
}

void TChatController::saveChatChannelConfiguration()
{
    // m_channelsRestored is set at the end of openChannelsFromConfig. Before that the tabs do not
    // reflect the saved channels, and writing them out would lose the stored list.
    if (!m_pGameSession || !m_channelsRestored || !m_pClientOptions)
        return;
    // Filled from the open tabs alone, so a channel closed since the last save drops out of the
    // list.
    config::TChatOptions options;
    // Rows are read from left to right, so the ids are stored in the player's tab order and
    // requested in that order at the next login.
    for (int row = 0; row < m_ChatChannelTabController.rowCount(); ++row) {
        const auto pIdentifier = m_ChatChannelTabController.identifierOfRow(row);
        // Channels without a numeric id give nullopt and are skipped, as are ids above
        // LAST_SAVED_CHANNEL_ID. The loot channel is recognised by its type and kept as a flag
        // instead.
        const auto channelId = pIdentifier ? chat::channelIdOf(*pIdentifier) : std::nullopt;
        if (channelId && *channelId <= LAST_SAVED_CHANNEL_ID)
            options.openChannels.push_back(*channelId);
        if (pIdentifier && pIdentifier->getType() == chat::TChatChannelIdentifierBase::Loot)
            options.lootChannelOpen = true;
    }
    options.chatModeOn = chatMode() == chat::TChatModeManager::CHAT_MODE_ON;
    m_pClientOptions->setChatOptions(options);
}

void TChatController::openChannelsFromConfig()
{
    if (m_pClientOptions) {
        const config::TChatOptions options = m_pClientOptions->getChatOptions();
        // Each saved channel is only requested here, through a published action; its tab appears
        // once the channel has been opened. The options hold ids and no names, so a fixed text
        // fills the name.
        for (const quint16 channelId : options.openChannels)
            publishChannelAction(
                chatactions::OPEN_CHANNEL,
                std::make_shared<chat::TChannelIDChatChannelIdentifier>(channelId, QStringLiteral("Channel to open")));
        if (options.lootChannelOpen)
            publishChannelAction(chatactions::OPEN_CHANNEL, std::make_shared<chat::TLootChannelIdentifier>());
        // The tracking channel needs both the player's option and a world whose tournament type is
        // not 0.
        if (m_pClientOptions->getBoolOption(config::EClientOption::OpenCharacterTrackingChannelOnLogin)
            && m_pGameSession && m_pGameSession->getWorldTournamentType() != 0) {
            const auto pTracking = std::make_shared<chat::TCharacterTrackingChannelIdentifier>();
            publishChannelAction(chatactions::OPEN_CHANNEL, pTracking);
            // The open action above may not have produced the channel yet, and
            // showChannelInSecondaryView finds nothing until it exists, hence the delay. If it is
            // still missing then, the secondary view just stays closed. Passing this as context
            // cancels the call when the controller is destroyed.
            QTimer::singleShot(CHARACTER_TRACKING_DELAY_MILLISECONDS, this,
                               [this, pTracking] { showChannelInSecondaryView(pTracking); });
        }
    }
    // Set even when there are no options to read: from now on the tabs are the player's own choice
    // and may be saved.
    m_channelsRestored = true;
}

void TChatController::publishChannelAction(int typeId, std::shared_ptr<chat::TChatChannelIdentifierBase> pIdentifier)
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionChatChannel>(typeId, std::move(pIdentifier)));
}

void TChatController::showChannelInSecondaryView(const std::shared_ptr<chat::TChatChannelIdentifierBase>& pIdentifier)
{
    // The old channel is closed before the new one is checked, so a null or unknown identifier
    // leaves the secondary view closed rather than unchanged.
    closeSecondaryView();
    if (!m_pGameSession || !pIdentifier)
        return;
    const auto pChannel = findChannel(pIdentifier);
    if (!pChannel)
        return;
    m_SecondaryChatChannelController.setChatChannel(pChannel);
    // Paired with setDisplayed(false) in closeSecondaryView; each channel shown here has to be
    // released there.
    pChannel->setDisplayed(true);
    // Uses the channel's own identifier, since pIdentifier may be a separately created one, as for
    // the tracking channel in openChannelsFromConfig.
    m_ChatChannelTabController.setTabHighlightToNone(pChannel->getIdentifier());
    // Set last, so the view receives a model that already has its channel.
    setChatItemProperty("secondaryChatChannelModel",
                        QVariant::fromValue(static_cast<QObject*>(&m_SecondaryChatChannelController)));
}

void TChatController::closeSecondaryView()
{
    // The view lets go of the model before its channel is cleared. With no channel shown, the rest
    // is skipped, so the method can be called at any time.
    setChatItemProperty("secondaryChatChannelModel", QVariant::fromValue(static_cast<QObject*>(nullptr)));
    if (const auto pChannel = m_SecondaryChatChannelController.chatChannel()) {
        pChannel->setDisplayed(false);
        m_SecondaryChatChannelController.clearChatChannel();
    }
}

void TChatController::onChatChannelRemoved(std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pIdentifier)
{
    const auto pShown = m_SecondaryChatChannelController.chatChannel();
    // The shared pointers are compared, not the channels they describe: the view closes only if
    // the signal carries the very identifier object of the shown channel. The main view is not
    // touched here, as it follows the current tab.
    if (pShown && pShown->getIdentifier() == pIdentifier)
        closeSecondaryView();
}

void TChatController::onSelectTabAsSecondaryChannel(int RowId)
{
    // A row outside the tabs gives a null identifier, which closes the secondary view.
    showChannelInSecondaryView(m_ChatChannelTabController.identifierOfRow(RowId));
}

void TChatController::onSecondaryChannelClicked(int MouseButtonRaw, int KeyboardModifiersRaw)
{
    // With no secondary channel the click is passed on with a null identifier, which leads to the
    // short menu in onChatChannelTabClicked.
    const auto pShown = m_SecondaryChatChannelController.chatChannel();
    onChatChannelTabClicked(pShown ? pShown->getIdentifier() : nullptr, static_cast<Qt::MouseButton>(MouseButtonRaw),
                            Qt::KeyboardModifiers(KeyboardModifiersRaw));
}

void TChatController::onChatChannelTabClicked(std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pIdentifier,
                                              Qt::MouseButton MouseButton, Qt::KeyboardModifiers KeyboardModifiers)
{
    if (!m_pGameSession || !m_pMouseInputMapper)
        return;
    const auto pProvider = m_pGameSession->getChatGameActionProvider();
    if (!pProvider)
        return;
    // A click on a channel gets the full tab menu. Without a channel only the entries that choose
    // a secondary channel are kept, in the provider's order; if there are none, no menu opens.
    const TChatMenuEntries menuEntries = pIdentifier
        ? arrangedMenuEntries(TAB_CONTEXT_MENU_TYPES)
        : TChatMenuEntries([](const gameactions::TGameActions& candidates) {
              gameactions::TGameActions entries;
              for (const auto& pCandidate : candidates)
                  if (pCandidate->getType() == chatactions::SELECT_AS_SECONDARY)
                      entries.push_back(pCandidate);
              return entries;
          });
    // The provider is asked even when pIdentifier is null, so it has to cope with that. The action
    // picked is emitted as publishGameAction, like the chat's other requests.
    runChatClickAction(
        *m_pMouseInputMapper, chatactions::CHAT_TAB_MOUSE_AREA, int(MouseButton), int(KeyboardModifiers),
        pProvider->getChannelGameActions(pIdentifier), menuEntries,
        [this](std::shared_ptr<gameactions::IGameAction> pAction) { Q_EMIT publishGameAction(std::move(pAction)); });
}

void TChatController::requestChannelList()
{
    // Only the request is sent here. The list dialog opens later, when the protocol handler emits
    // currentlyAvailableChannels.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionGetChatChannelList>());
}

void TChatController::openWhiteBlacklistDialog()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(chatactions::OPEN_WHITE_BLACKLIST));
}

void TChatController::openExivaOptionsDialog()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(chatactions::OPEN_EXIVA_OPTIONS));
}

void TChatController::onChatModeButtonClicked()
{
    if (m_pChatModeManager)
        m_pChatModeManager->toggleChatMode();
}

void TChatController::onChatInputClicked()
{
    // Unlike the mode button this never turns the mode off, so repeated clicks into the input
    // leave it on.
    if (m_pChatModeManager)
        m_pChatModeManager->turnChatModeOnIfOff();
}

void TChatController::setFlash(bool& flash, QTimer& timer, void (TChatController::*changed)())
{
    // The signal is emitted only when the flash goes from off to on; a further event during a
    // flash is not announced again.
    if (!std::exchange(flash, true))
        Q_EMIT(this->*changed)();
    // Starting a running timer begins its interval anew. A second event halfway through makes the
    // flash last one and a half intervals, with one signal at its start and one at its end.
    timer.start();
}

void TChatController::onMessageFiltered()
{
    setFlash(m_messageIgnoredFlash, m_MessageIgnoredFlashTimer, &TChatController::messageIgnoredFlashChanged);
}

void TChatController::onExivaSuppressed()
{
    setFlash(m_exivaSuppressedFlash, m_ExivaSuppressedFlashTimer, &TChatController::exivaSuppressedFlashChanged);
}

void TChatController::closeMessageDialog()
{
    m_MessageDialogController.closeDialog();
}

void TChatController::onRequestOpenChanel(std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pChannelToOpen)
{
    publishChannelAction(chatactions::OPEN_CHANNEL, std::move(pChannelToOpen));
}

void TChatController::onRequestCloseChannel(std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pChannelToClose)
{
    publishChannelAction(chatactions::CLOSE_CHANNEL, std::move(pChannelToClose));
}

void TChatController::onRequestSubscribeToServerLog(
    bool Subscribe, std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pChannelToClose)
{
    // Both directions share one slot; Subscribe alone decides the action type, and the identifier
    // is passed on unchanged.
    publishChannelAction(Subscribe ? chatactions::SUBSCRIBE_TO_SERVER_LOG : chatactions::UNSUBSCRIBE_FROM_SERVER_LOG,
                         std::move(pChannelToClose));
}

void TChatController::onPlayerNameToInviteToChatChannelReceived(QString PlayerName)
{
    // Taking the stored channel also empties it, so it serves one entered name at most. A second
    // name without a newly chosen channel has no id and is dropped by publishModeration.
    const auto pChannel = std::exchange(m_pModerationChannelIdentifier, nullptr);
    publishModeration(EChatInputKind::Invite, PlayerName, pChannel ? chat::channelIdOf(*pChannel) : std::nullopt);
}

void TChatController::onPlayerNameToExcludeFromChatChannelReceived(QString PlayerName)
{
    const auto pChannel = std::exchange(m_pModerationChannelIdentifier, nullptr);
    publishModeration(EChatInputKind::Exclude, PlayerName, pChannel ? chat::channelIdOf(*pChannel) : std::nullopt);
}

void TChatController::publishModeration(EChatInputKind kind, const QString& name, std::optional<quint16> channelId)
{
    // A channel without a numeric id, no channel at all or an empty name ends here without a
    // message to the player.
    if (!channelId || name.isEmpty())
        return;
    // Any kind other than Invite is sent as an exclusion, so callers must pass only Invite or
    // Exclude.
    if (kind == EChatInputKind::Invite)
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionInvitePlayerToChatChannel>(name, *channelId));
    else
        Q_EMIT publishGameAction(
            std::make_shared<gameactions::TGameActionExcludePlayerFromChatChannel>(name, *channelId));
}

void TChatController::showMessage(const QString& caption, const QString& text)
{
    // A slot's work: a dialog that cannot be made is logged and the chat goes on.
    try {
        m_MessageDialogController.showMessage(caption, text, createOkButtons());
    } catch (const std::exception& error) {
        // Only exceptions derived from std::exception stop here; the try also covers
        // createOkButtons, which runs before the dialog is shown.
        qCritical() << "The chat's message could not be shown:" << error.what();
    }
}

}  // namespace marok::gamewindow
