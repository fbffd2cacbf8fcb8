/*
 * Turns queued user and client actions into chat effects: each action arrives at one dispatcher,
 * is picked by its numeric type, cast to its class and passed to a handler. A handler then changes
 * the local chat state, emits a signal carrying a protobuf message, or does both. Where both
 * happen the order matters, since the decision to send can depend on what the channel storage
 * holds before the change. The talk handlers share one function that builds the outgoing message.
 * The class keeps no chat state of its own; channels, map texts, options and the ignore list live
 * in the shared objects it is given.
 */
#include "chat/chatgameactionhandler.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "chat/chatgameactions.h"
#include "chat/chatmessagemode.h"
#include "chat/textstorage.h"
#include "chat/whiteblacklist.h"
#include "config/clientoptions.h"
#include "gameactions/chatactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/messageactions.h"
#include "gameactions/tutorialactions.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_tournament_highscores.pb.h"
#include "protocol/protocolenumconversions.h"
#include "shared/clock/clockservice.h"

#include <QDateTime>
#include <QDebug>

namespace marok::chat {

namespace {

using namespace marok::protobuf::protocol;
using marok::config::EClientOption;

// Used for both the ignore and the unignore line, so the two look alike in the server log.
const QColor IGNORE_LOG_COLOR(240, 240, 240);

// Channel numbers the server gives to the channels players own; the server may have closed
// such a channel already, and then the client must not leave it once more.
constexpr quint16 FIRST_PRIVATE_CHANNEL = 10;
// Both ends belong to the range: closing channel 10 or 9999 looks at the stored channel first,
// while closing 9 or 10000 sends the leave message without looking.
constexpr quint16 LAST_PRIVATE_CHANNEL = 9999;

// Calls the slot with the action as its class; an action of another class under the id is a
// producer's fault, logged and left alone.
template <class TAction>
void call(TChatGameActionHandler& handler, void (TChatGameActionHandler::*slot)(std::shared_ptr<TAction>),
          const std::shared_ptr<marok::gameactions::IGameAction>& pGameAction)
{
    // The slot's parameter type decides TAction, so a case label and its handler must agree on the
    // class. The action must not be null, because the failure branch reads its type; the
    // dispatcher has tested that before.
    if (auto pAction = std::dynamic_pointer_cast<TAction>(pGameAction))
        (handler.*slot)(std::move(pAction));
    else
        qWarning() << "Chat game action" << pGameAction->getType() << "has an unexpected class";
}

// Builds the message for both directions, so that subscribing and unsubscribing name the same
// update type and differ only in the flag.
GameclientMessageSubscribeToUpdates characterTrackingSubscription(bool subscribe)
{
    GameclientMessageSubscribeToUpdates message;
    message.set_subscribe(subscribe);
    message.set_update_type(TOURNAMENT_CHARACTER_TRACKING);
    return message;
}

}  // namespace

// The four services are used without a null test in the handlers, so they must all be set here.
// The ignore list is not among them: it comes through its own setter and may be missing.
TChatGameActionHandler::TChatGameActionHandler(std::shared_ptr<marok::chat::TChatChannelStorage> pChatChannelStorage,
                                               std::shared_ptr<marok::chat::TTextStorage> pTextStorage,
                                               std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                                               std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent)
    : QObject(pParent)
    , m_pChatChannelStorage(std::move(pChatChannelStorage))
    , m_pTextStorage(std::move(pTextStorage))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClockService(std::move(pClockService))
{
}

TChatGameActionHandler::~TChatGameActionHandler() = default;

// May be null, and then the ignore and unignore actions do nothing. It can be replaced at any
// time, since the handlers read the pointer anew on each action.
void TChatGameActionHandler::setWhiteBlacklist(std::shared_ptr<marok::chat::TWhiteBlacklist> pWhiteBlacklist)
{
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

// The single entry for actions; null is ignored. The ids are plain numbers that must match those
// the actions report from getType.
void TChatGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    using namespace marok::gameactions;
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    // Actions whose id says everything are called directly, without a cast, so their class is not
    // checked.
    case 42:
        handleGetChanneListGameAction();
        break;
    case 43:
    case 44:
        call<TGameActionChatChannel>(*this, &TChatGameActionHandler::handleOpenChatChannelGameAction, pGameAction);
        break;
    case 45:
        call<TGameActionChatChannel>(*this, &TChatGameActionHandler::handleCloseChatChannelGameAction, pGameAction);
        break;
    case 47:
        call<TGameActionChatChannel>(*this, &TChatGameActionHandler::handleClearChatChannelGameAction, pGameAction);
        break;
    case 48:
        call<TGameActionChatChannel>(*this, &TChatGameActionHandler::handleSubscripeToServerLogGameAction, pGameAction);
        break;
    case 49:
        call<TGameActionChatChannel>(*this, &TChatGameActionHandler::handleUnsubscripeServerLogGameAction, pGameAction);
        break;
    case 50:
        call<TGameActionChatChannel>(*this, &TChatGameActionHandler::handleMuteChannelGameAction, pGameAction);
        break;
    case 51:
        call<TGameActionChatChannel>(*this, &TChatGameActionHandler::handleUnmuteChannelGameAction, pGameAction);
        break;
    case 60:
    case 61:
        call<TGameActionInvitePlayerToChatChannel>(
            *this, &TChatGameActionHandler::handleInvitePlayerToChannelGameAction, pGameAction);
        break;
    case 62:
        call<TGameActionExcludePlayerFromChatChannel>(
            *this, &TChatGameActionHandler::handleExcludePlayerFromChannelGameAction, pGameAction);
        break;
    case 99:
        call<TGameActionSetStatusLine>(*this, &TChatGameActionHandler::handleSetStatusLineGameAction, pGameAction);
        break;
    case 100:
        handleClearOldestMessageFromMapwindowGameAction();
        break;
    case 157:
        call<TGameActionAddTextMessage>(*this, &TChatGameActionHandler::handleAddSystemChatMessageGameAction,
                                        pGameAction);
        break;
    case 158:
        call<TGameActionAddTextMessage>(*this, &TChatGameActionHandler::handleAddBeneathMiddleWorldmapMessageGameAction,
                                        pGameAction);
        break;
    case 161:
        call<TGameActionIgnoreName>(*this, &TChatGameActionHandler::handleIgnoreNameGameAction, pGameAction);
        break;
    case 162:
        call<TGameActionUnignoreName>(*this, &TChatGameActionHandler::handleUnignoreNameGameAction, pGameAction);
        break;
    case 167:
        handleGetGuildMessage();
        break;
    // The pair 168 and 169 carries its meaning in the id alone: 168 becomes true and 169 becomes
    // false for the same handler.
    case 168:
        handleToggleChannelJoinLeaveMessagesGameAction(true);
        break;
    case 169:
        handleToggleChannelJoinLeaveMessagesGameAction(false);
        break;
    case 199:
        call<TGameActionSendChatMessageWithSpeechVolume>(
            *this, &TChatGameActionHandler::handleSendTalkChatMessageWithSpeechVolumeGameAction, pGameAction);
        break;
    case 200:
        call<TGameActionSendChatMessage>(
            *this, &TChatGameActionHandler::handleSendTalkChatMessageAsGamemeasterBroadcastGameAction, pGameAction);
        break;
    case 201:
        call<TGameActionSendChatMessageWithChannelID>(
            *this, &TChatGameActionHandler::handleSendTalkChatMessageWithChannelIDGameAction, pGameAction);
        break;
    case 202:
        call<TGameActionSendChatMessageWithRecipient>(
            *this, &TChatGameActionHandler::handleSendTalkChatMessageWidthRecipientGameAction, pGameAction);
        break;
    case 203:
        call<TGameActionSendChatMessageToNpc>(*this, &TChatGameActionHandler::handleSendTalkChatMessageToNpcGameAction,
                                              pGameAction);
        break;
    case 215:
        call<TGameActionAddGUITutorialMarker>(*this, &TChatGameActionHandler::handleAddGUITutorialMarkerGameAction,
                                              pGameAction);
        break;
    case 216:
        handleRemoveAllTutorialMarkersGameAction();
        break;
    // An id not listed here is skipped without a log line, unlike a listed id with the wrong
    // class, which is warned about.
    default:
        break;
    }
}

// A bare request with no fields; the channel storage is not touched here.
void TChatGameActionHandler::handleGetChanneListGameAction()
{
    Q_EMIT sendGetChanneList(GameclientMessageGetChannels());
}

// Two ways to open: channels the client can show by itself go straight into the storage, while
// numbered, private message and own channels only produce a request here, with no channel added.
// Character tracking does both.
void TChatGameActionHandler::handleOpenChatChannelGameAction(
    std::shared_ptr<marok::gameactions::TGameActionChatChannel> pGameAction)
{
    const auto pIdentifier = pGameAction->getChannel();
    if (!pIdentifier)
        return;
    switch (pIdentifier->getType()) {
    case TChatChannelIdentifierBase::LocalChat:
    case TChatChannelIdentifierBase::ServerLog:
    case TChatChannelIdentifierBase::Npc:
    case TChatChannelIdentifierBase::Loot:
        m_pChatChannelStorage->openChatChannel(pIdentifier, true);
        break;
    case TChatChannelIdentifierBase::ChannelId: {
        GameclientMessageJoinChannel message;
        // The cast is unchecked and relies on the ChannelId type tag belonging to exactly this
        // identifier class; a new class reporting the same tag would break it.
        message.set_channel_id(static_cast<const TChannelIDChatChannelIdentifier&>(*pIdentifier).getChannelId());
        Q_EMIT sendJoinChannel(message);
        break;
    }
    case TChatChannelIdentifierBase::MessageTo: {
        GameclientMessagePrivateChannel message;
        // For a private conversation the display name is what the server receives as the partner's
        // name, so changing how it is displayed would change whom the request addresses.
        message.set_name(pIdentifier->getDisplayName().toStdString());
        Q_EMIT sendPrivateChannel(message);
        break;
    }
    case TChatChannelIdentifierBase::OwnPrivateChannelToOpen:
        Q_EMIT sendOpenChannel(GameclientMessageOpenChannel());
        break;
    case TChatChannelIdentifierBase::CharacterTracking:
        // Must be tested before the channel is opened, because opening provides the very channel
        // the test looks for. Opening it a second time only brings it up again, without a second
        // subscription.
        if (!m_pChatChannelStorage->getCharacterTrackingChannel())
            Q_EMIT sendSubscribeToUpdatesMessage(characterTrackingSubscription(true));
        m_pChatChannelStorage->openChatChannel(pIdentifier, true);
        break;
    default:
        break;
    }
}

// Tells the server first, where the channel type needs it, and then removes the channel locally
// without waiting for an answer.
void TChatGameActionHandler::handleCloseChatChannelGameAction(
    std::shared_ptr<marok::gameactions::TGameActionChatChannel> pGameAction)
{
    const auto pIdentifier = pGameAction->getChannel();
    if (!pIdentifier)
        return;
    switch (pIdentifier->getType()) {
    case TChatChannelIdentifierBase::Npc:
        Q_EMIT sendCloseNPCChannel(GameclientMessageCloseNPCChannel());
        break;
    case TChatChannelIdentifierBase::ChannelId: {
        const quint16 channelId = static_cast<const TChannelIDChatChannelIdentifier&>(*pIdentifier).getChannelId();
        bool leave = true;
        // Example: the server has closed channel 10, which the storage keeps as a closed entry, so
        // leave becomes false and the channel is only removed. The same happens if channel 10 is
        // not found. While it is still open, leave is true and the message goes out. Channel 5
        // skips the lookup and keeps leave at true.
        if (channelId >= FIRST_PRIVATE_CHANNEL && channelId <= LAST_PRIVATE_CHANNEL) {
            const auto pChannel = m_pChatChannelStorage->findChatChannel(pIdentifier);
            leave = pChannel && !pChannel->isClosed();
        }
        if (leave) {
            GameclientMessageLeaveChannel message;
            message.set_channel_id(channelId);
            Q_EMIT sendLeaveChannel(message);
        }
        break;
    }
    case TChatChannelIdentifierBase::CharacterTracking:
        Q_EMIT sendSubscribeToUpdatesMessage(characterTrackingSubscription(false));
        break;
    // The remaining types, such as loot or a private conversation, need no message and are only
    // removed.
    default:
        break;
    }
    // Has to come last: the check above looks the channel up in the storage and would take a
    // removed one as already left. For local chat and the server log the call has no effect, as
    // the storage keeps them.
    m_pChatChannelStorage->removeChatChannel(pIdentifier);
}

// Empties the channel but leaves it in the storage's list. Like the subscription and mute handlers
// below, it does nothing if the channel is not found, for instance when it was removed before the
// action arrived.
void TChatGameActionHandler::handleClearChatChannelGameAction(
    std::shared_ptr<marok::gameactions::TGameActionChatChannel> pGameAction)
{
    if (const auto pChannel = m_pChatChannelStorage->findChatChannel(pGameAction->getChannel()))
        pChannel->clearEntries();
}

// From now on the channel also receives lines added with addServerLogLine, and those that fall
// back to the server log, such as loot lines when there is no loot channel. This is a local
// setting; the server is not told.
void TChatGameActionHandler::handleSubscripeToServerLogGameAction(
    std::shared_ptr<marok::gameactions::TGameActionChatChannel> pGameAction)
{
    if (const auto pChannel = m_pChatChannelStorage->findChatChannel(pGameAction->getChannel()))
        pChannel->setServerLogSubscription(true);
}

void TChatGameActionHandler::handleUnsubscripeServerLogGameAction(
    std::shared_ptr<marok::gameactions::TGameActionChatChannel> pGameAction)
{
    if (const auto pChannel = m_pChatChannelStorage->findChatChannel(pGameAction->getChannel()))
        pChannel->setServerLogSubscription(false);
}

// Set on the channel object itself, with no message to the server.
void TChatGameActionHandler::handleMuteChannelGameAction(
    std::shared_ptr<marok::gameactions::TGameActionChatChannel> pGameAction)
{
    if (const auto pChannel = m_pChatChannelStorage->findChatChannel(pGameAction->getChannel()))
        pChannel->setMuted(true);
}

void TChatGameActionHandler::handleUnmuteChannelGameAction(
    std::shared_ptr<marok::gameactions::TGameActionChatChannel> pGameAction)
{
    if (const auto pChannel = m_pChatChannelStorage->findChatChannel(pGameAction->getChannel()))
        pChannel->setMuted(false);
}

// Serves both invite ids, 60 and 61. Only the request is sent; no line or participant is added
// locally. toStdString encodes the name as UTF-8.
void TChatGameActionHandler::handleInvitePlayerToChannelGameAction(
    std::shared_ptr<marok::gameactions::TGameActionInvitePlayerToChatChannel> pGameAction)
{
    GameclientMessageInviteToChannel message;
    message.set_name(pGameAction->getPlayerName().toStdString());
    message.set_channel_id(pGameAction->getChannelId());
    Q_EMIT sendInviteToChannel(message);
}

void TChatGameActionHandler::handleExcludePlayerFromChannelGameAction(
    std::shared_ptr<marok::gameactions::TGameActionExcludePlayerFromChatChannel> pGameAction)
{
    GameclientMessageExcludeFromChannel message;
    message.set_name(pGameAction->getPlayerName().toStdString());
    message.set_channel_id(pGameAction->getChannelId());
    Q_EMIT sendExcludeFromChannel(message);
}

// Read on every call, so a changed option takes effect with the next message. It gates the status
// line and the text beneath the middle of the map, but not the server log.
bool TChatGameActionHandler::showsMessagesOnMap() const
{
    return m_pClientOptions->getBoolOption(EClientOption::GameWindowShowMessages);
}

// With the option off the text is dropped, not kept for later.
void TChatGameActionHandler::handleSetStatusLineGameAction(
    std::shared_ptr<marok::gameactions::TGameActionSetStatusLine> pGameAction)
{
    if (showsMessagesOnMap())
        m_pTextStorage->setStatusLineMessage(pGameAction->getText(), pGameAction->getColour(), false);
}

// Does not depend on the map message option, so these lines reach the subscribed channels even
// when the map shows no messages.
void TChatGameActionHandler::handleAddSystemChatMessageGameAction(
    std::shared_ptr<marok::gameactions::TGameActionAddTextMessage> pGameAction)
{
    m_pChatChannelStorage->addServerLogLine(m_pClockService->currentDateTime(), pGameAction->getColour(),
                                            pGameAction->getText());
}

void TChatGameActionHandler::handleAddBeneathMiddleWorldmapMessageGameAction(
    std::shared_ptr<marok::gameactions::TGameActionAddTextMessage> pGameAction)
{
    if (showsMessagesOnMap())
        m_pTextStorage->addBeneathMiddleMessage(pGameAction->getText(), pGameAction->getColour());
}

// Not gated by the option, so a message shown before the option was switched off can still be
// cleared.
void TChatGameActionHandler::handleClearOldestMessageFromMapwindowGameAction()
{
    m_pTextStorage->clearOldestMessage();
}

// textId is a Qt translation id whose text should hold %1 for the name. Without a loaded
// translation qtTrId returns the id itself, which has no %1, so the name would be missing from the
// line.
void TChatGameActionHandler::logIgnoreChange(const char* textId, const QString& name)
{
    m_pChatChannelStorage->addServerLogLine(m_pClockService->currentDateTime(), IGNORE_LOG_COLOR,
                                            qtTrId(textId).arg(name));
}

// Without a list there is neither a change nor a log line, so the log does not report an ignore
// that did not happen. With one, the line is written on every call, also for a name that was on
// the list before.
void TChatGameActionHandler::handleIgnoreNameGameAction(
    std::shared_ptr<marok::gameactions::TGameActionIgnoreName> pGameAction)
{
    if (!m_pWhiteBlacklist)
        return;
    m_pWhiteBlacklist->addToBlacklist(pGameAction->getName(), false);
    logIgnoreChange("ignoring_player_log_message", pGameAction->getName());
}

// Mirrors the ignore handler, including the early return that keeps the log silent without a list.
void TChatGameActionHandler::handleUnignoreNameGameAction(
    std::shared_ptr<marok::gameactions::TGameActionUnignoreName> pGameAction)
{
    if (!m_pWhiteBlacklist)
        return;
    m_pWhiteBlacklist->removeFromBlacklist(pGameAction->getName());
    logIgnoreChange("unignoring_player_log_message", pGameAction->getName());
}

void TChatGameActionHandler::handleGetGuildMessage()
{
    Q_EMIT sendGuildMessage(GameclientMessageGuildMessage());
}

// The common exit for everything the player says. Channel number 0 and an empty receiver mean
// "none" and leave their fields unset. A private message passes 0 and a name, so only the receiver
// is filled; a channel message passes its number, so only the channel is.
void TChatGameActionHandler::sendTalk(int mode, const QString& text, quint16 channelId, const QString& receiver)
{
    GameclientMessageTalk message;
    // The client's mode numbers and the protocol's are separate enumerations; the conversion must
    // come before the cast, or the raw client number would be sent as a protocol mode.
    message.set_mode(static_cast<ChatmessageMode>(marok::protocol::convertChatmessageModeToProtocol(mode)));
    message.set_text(text.toStdString());
    if (channelId != 0)
        message.set_channel_id(channelId);
    if (!receiver.isEmpty())
        message.set_receiver(receiver.toStdString());
    Q_EMIT sendTalkMessage(message);
}

// Adds no local line, unlike the private and NPC handlers, which show the player's words before
// sending them.
void TChatGameActionHandler::handleSendTalkChatMessageWithSpeechVolumeGameAction(
    std::shared_ptr<marok::gameactions::TGameActionSendChatMessageWithSpeechVolume> pGameAction)
{
    const EChatmessageMode mode = getChatmessageModeForSpeechVolume(
        static_cast<ESpeechVolume>(pGameAction->getSpeechVolume()));
    sendTalk(static_cast<int>(mode), pGameAction->getText());
}

void TChatGameActionHandler::handleSendTalkChatMessageAsGamemeasterBroadcastGameAction(
    std::shared_ptr<marok::gameactions::TGameActionSendChatMessage> pGameAction)
{
    sendTalk(static_cast<int>(EChatmessageMode::GAMEMASTER_BROADCAST), pGameAction->getText());
}

// The gamemaster flag changes only the mode; text and channel number are sent the same way in both
// cases.
void TChatGameActionHandler::handleSendTalkChatMessageWithChannelIDGameAction(
    std::shared_ptr<marok::gameactions::TGameActionSendChatMessageWithChannelID> pGameAction)
{
    const EChatmessageMode mode = pGameAction->isGamemaster() ? EChatmessageMode::GAMEMASTER_CHANNEL
                                                              : EChatmessageMode::CHANNEL;
    sendTalk(static_cast<int>(mode), pGameAction->getText(), pGameAction->getChannelId());
}

// Shows the line locally and then sends it. An ordinary message goes to the conversation with the
// recipient, or to local chat if there is none; a gamemaster message goes to local chat even if
// such a conversation exists.
void TChatGameActionHandler::handleSendTalkChatMessageWidthRecipientGameAction(
    std::shared_ptr<marok::gameactions::TGameActionSendChatMessageWithRecipient> pGameAction)
{
    const QDateTime now = m_pClockService->currentDateTime();
    // Chosen before the kind is known, so a gamemaster message has the same colour as an ordinary
    // private one although its mode differs.
    const QColor color = getChatChannelColor(EChatmessageMode::PRIVATE_TO);
    const QString chatText = pGameAction->getText();
    EChatmessageMode mode = EChatmessageMode::PRIVATE_TO;
    if (pGameAction->getKind() == marok::gameactions::TGameActionSendChatMessageWithRecipient::GAMEMASTER_KIND) {
        mode = EChatmessageMode::GAMEMASTER_PRIVATE_TO;
        // The false and 0 equal the defaults of a chat entry: a line made by the client is not
        // marked as traded and has no statement number.
        m_pChatChannelStorage->addLocalChatLine(now, color, chatText, pGameAction->getOwnName(),
                                                pGameAction->getOwnLevel(), false, 0);
    } else {
        m_pChatChannelStorage->addPrivateLine(now, color, pGameAction->getRecipient(), chatText,
                                              pGameAction->getOwnName(), pGameAction->getOwnLevel(), false, 0);
    }
    sendTalk(static_cast<int>(mode), pGameAction->getText(), 0, pGameAction->getRecipient());
}

// Adds the player's line to the chat, then sends the text with neither channel nor receiver, so
// the mode alone marks it as meant for an NPC.
void TChatGameActionHandler::handleSendTalkChatMessageToNpcGameAction(
    std::shared_ptr<marok::gameactions::TGameActionSendChatMessageToNpc> pGameAction)
{
    m_pChatChannelStorage->addOwnNpcLine(m_pClockService->currentDateTime(),
                                         getChatChannelColor(EChatmessageMode::NPC_TO), pGameAction->getText(),
                                         pGameAction->getOwnName(), pGameAction->getOwnLevel());
    sendTalk(static_cast<int>(EChatmessageMode::NPC_TO), pGameAction->getText());
}

void TChatGameActionHandler::handleAddGUITutorialMarkerGameAction(
    std::shared_ptr<marok::gameactions::TGameActionAddGUITutorialMarker> pGameAction)
{
    const auto pContext = pGameAction->getLocation();
    // Handles only markers on a keyword in the NPC chat; a marker that names an object or another
    // kind of location is left alone. The null test must stand first, and the type test is what
    // permits the unchecked cast below.
    if (!pContext || pGameAction->getObject()
        || pContext->getType() != marok::gameactions::IGameActionContext::NpcChatKeyword)
        return;
    m_pChatChannelStorage->setNpcChannelTutorialMarker(
        static_cast<int>(pGameAction->getMarkerId()),
        static_cast<const marok::gameactions::TLocationNPCChatKeywordGameActionContext&>(*pContext).keyword());
}

// Clears the markers the storage set in chat channels; there is no way here to remove a single one
// by its id.
void TChatGameActionHandler::handleRemoveAllTutorialMarkersGameAction()
{
    m_pChatChannelStorage->removeAllTutorialMarkers();
}

// Only stores the option; lines already in the channels are not touched here.
void TChatGameActionHandler::handleToggleChannelJoinLeaveMessagesGameAction(bool ShowJoinLeaveMessages)
{
    m_pClientOptions->setBoolOption(EClientOption::ConsoleShowJoinLeaveMessages, ShowJoinLeaveMessages);
}

}  // namespace marok::chat
