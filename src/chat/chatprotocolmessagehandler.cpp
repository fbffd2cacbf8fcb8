/*
 * Turns the game server's chat messages into chat lines, on-map texts and floating numbers. The
 * two large handlers, for speech and for event texts, convert the protocol mode, branch on it and
 * pass the result to the channel, text and effect storages. What appears depends on a cached set
 * of client options, refreshed by a signal, and on an optional white and black list. The player's
 * lower-cased name tells own speech from that of others. Colour lookups throw for a mode that has
 * no colour, so a branch may ask only for those its mode has.
 */
#include "chat/chatprotocolmessagehandler.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "chat/chatgameactions.h"
#include "chat/htmlformattinghelper.h"
#include "chat/textstorage.h"
#include "chat/whiteblacklist.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "cyclopedia/itempricestorage.h"
#include "effects/effectstorage.h"
#include "effects/numericaleffect.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"
#include "protocol/protocolenumconversions.h"
#include "shared/clock/clockservice.h"
#include "shared/colors/colorpalette.h"
#include "shared/product/marokurltools.h"

#include <stdexcept>

namespace marok::chat {

namespace {

using marok::config::EClientOption;
using marok::worldmap::TWorldMapCoordinate;

// Channel id 65535 in the channel list is an offer to open a private channel of one's own, not an
// existing channel; handleChannelsMessage tests for it.
constexpr quint16 OWN_PRIVATE_CHANNEL_OFFER = 0xFFFF;
const QColor JOIN_LEAVE_COLOR(240, 240, 240);
const QColor COLORIZED_LOOT_COLOR(240, 240, 240);
// The leading space belongs to the pattern, so the text cut off before it is the bare name. These
// three texts must match the server's wording exactly, or channelManagementActor finds no actor.
const QString INVITES_YOU_TO = QStringLiteral(" invites you to ");
const QString EXCLUDED_PREFIX = QStringLiteral("You have been excluded from the channel ");
const QString EXCLUDED_SUFFIX = QStringLiteral("'s Channel.");

// The cast does no range check of its own; a mode that no case names ends in the default branch of
// the handlers' switches and produces no output there.
EChatmessageMode toMode(int protocolMode)
{
    return static_cast<EChatmessageMode>(marok::protocol::convertChatmessageMode(protocolMode));
}

// A template because the talk and event messages are unrelated protobuf types with the same
// position() accessor. Protobuf returns a default instance for an unset position, so no presence
// check is needed to read it.
template <typename TMessage>
TWorldMapCoordinate fieldOf(const TMessage& message)
{
    const auto& position = message.position();
    return TWorldMapCoordinate(static_cast<int>(position.x()), static_cast<int>(position.y()),
                               static_cast<int>(position.z()));
}

// The acting player of an invitation or exclusion line, empty for other lines.
QString channelManagementActor(const QString& text)
{
    const int inviteAt = text.indexOf(INVITES_YOU_TO);
    // Index 0 would give an empty name, so it does not count as an invitation. In "Rook invites
    // you to ..." the pattern is found at 4 and the result is "Rook".
    if (inviteAt > 0)
        return text.left(inviteAt);
    if (text.startsWith(EXCLUDED_PREFIX)) {
        // The search starts behind the 40-character prefix, so the length computed below cannot be
        // negative. For the owner Rook the suffix is found at 44 and mid(40, 4) returns the name.
        // Without the suffix the line has no actor.
        const int end = text.indexOf(EXCLUDED_SUFFIX, EXCLUDED_PREFIX.size());
        if (end >= 0)
            return text.mid(EXCLUDED_PREFIX.size(), end - EXCLUDED_PREFIX.size());
    }
    return QString();
}

}  // namespace

// The clock and the effect, text and channel storages are used without a null test, so they must
// be given. Client options, URL tools, item prices and the player may be missing; the code tests
// for each of them. The white and black list comes later, through setWhiteBlacklist.
TChatProtocolMessageHandler::TChatProtocolMessageHandler(
    std::shared_ptr<marok::effects::TEffectStorage> pEffectStorage, std::shared_ptr<TTextStorage> pTextStorage,
    std::shared_ptr<TChatChannelStorage> pChatChannelStorage,
    std::shared_ptr<marok::cyclopedia::TItemPriceStorage> pItemPriceStorage,
    std::shared_ptr<::shared::IClockService> pClockService,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions,
    std::shared_ptr<marok::shared::TMarokUrlTools> pUrlTools,
    std::weak_ptr<marok::creatures::TCreature> pPlayerCreature, QObject* pParent)
    : QObject(pParent)
    , m_pEffectStorage(std::move(pEffectStorage))
    , m_pTextStorage(std::move(pTextStorage))
    , m_pChatChannelStorage(std::move(pChatChannelStorage))
    , m_pItemPriceStorage(std::move(pItemPriceStorage))
    , m_pClockService(std::move(pClockService))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pUrlTools(std::move(pUrlTools))
{
    // Called directly once, because the signal connected below reports only later changes and the
    // first message already needs the current options.
    onChatProtocolMessageHandlerOptionsChanged();
    if (m_pClientOptions) {
        // With this object as the receiver, Qt drops the connection when the handler is destroyed.
        connect(m_pClientOptions.get(), &marok::config::TClientOptions::chatProtocolMessageHandlerOptionsChanged, this,
                &TChatProtocolMessageHandler::onChatProtocolMessageHandlerOptionsChanged);
    }
    onPlayerCreatureAddedToCreatureStorage(std::move(pPlayerCreature));
}

TChatProtocolMessageHandler::~TChatProtocolMessageHandler() = default;

// Both large handlers take their display text from here, so the chat line and the on-map text
// start from the same string. Without URL tools the text stays as received.
QString TChatProtocolMessageHandler::rewriteText(const std::string& text) const
{
    const QString received = QString::fromStdString(text);
    return m_pUrlTools ? m_pUrlTools->sanitizeLinks(received) : received;
}

// Ignores case. The empty test keeps a message without a speaker name from counting as the
// player's own while that name is still unknown.
bool TChatProtocolMessageHandler::isOwnName(const QString& name) const
{
    return !m_ownNameLower.isEmpty() && name.toLower() == m_ownNameLower;
}

// Handles speech, that is, text with a speaker. The general block is tested first; then the mode
// decides whether the text goes to a chat channel, to the map or to both.
void TChatProtocolMessageHandler::handleTalkMessage(const marok::protobuf::protocol::GameserverMessageTalk& Message)
{
    const EChatmessageMode mode = toMode(Message.mode());
    const QString speaker = QString::fromStdString(Message.speaker_name());
    const QString text = rewriteText(Message.text());
    const TWorldMapCoordinate field = fieldOf(Message);
    const QDateTime now = m_pClockService->currentDateTime();
    // Modes without a chat line or map text have no colour for it, so each is looked up when used.
    const auto channelColor = [mode] { return getChatChannelColor(mode); };
    const auto level = static_cast<quint16>(Message.speaker_level());
    const auto channelId = static_cast<quint16>(Message.channel_id());
    const bool traded = Message.recently_traded();
    const quint32 statementId = Message.statement_id();

    // Has to stay ahead of the switch, so that a blocked speaker leaves neither a chat line nor an
    // on-map text. An exempt mode skips this test, yet yells and private messages still face their
    // own block below. Without a list nothing is filtered.
    if (m_pWhiteBlacklist && !m_pWhiteBlacklist->isModeExempt(mode) && m_pWhiteBlacklist->isBlocked(speaker))
        return;

    switch (mode) {
    case EChatmessageMode::YELL:
        if (m_pWhiteBlacklist && m_pWhiteBlacklist->isYellBlocked(speaker))
            return;
        // Only the chat line is upper-cased here. The map gets the text unchanged together with
        // the YELL volume, which governs the upper-casing there.
        m_pChatChannelStorage->addLocalChatLine(now, channelColor(), text.toUpper(), speaker, level, traded,
                                                statementId);
        handleTalkOnMap(mode, speaker, text, field);
        break;
    case EChatmessageMode::SAY:
    case EChatmessageMode::WHISPER:
    case EChatmessageMode::SPELL:
        m_pChatChannelStorage->addLocalChatLine(now, channelColor(), text, speaker, level, traded, statementId);
        handleTalkOnMap(mode, speaker, text, field);
        break;
    // These modes have a blank channel colour in the mode table, so calling channelColor() here
    // would throw. They appear on the map only.
    case EChatmessageMode::BARK_LOW:
    case EChatmessageMode::BARK_LOUD:
    case EChatmessageMode::POTION:
        handleTalkOnMap(mode, speaker, text, field);
        break;
    // The braces are needed because later case labels may not jump past the initialisation of the
    // entry. The line is built by hand as a system entry with no speaker set, and it is dropped
    // when there is no local chat channel.
    case EChatmessageMode::BARK_LOGGED: {
        handleTalkOnMap(mode, speaker, text, field);
        TChatEntry entry;
        entry.kind = TChatEntry::SYSTEM;
        entry.timestamp = now;
        entry.text = text;
        entry.color = channelColor();
        if (const auto pLocalChat = m_pChatChannelStorage->getLocalChatChannel())
            pLocalChat->addEntry(entry);
        break;
    }
    case EChatmessageMode::PRIVATE_FROM:
        // Tested before handlePrivateFrom, which may open a tab; in the other order a blocked
        // message could leave a channel behind.
        if (m_pWhiteBlacklist && m_pWhiteBlacklist->isPrivateBlocked(speaker))
            return;
        handlePrivateFrom(Message, text);
        // Both options must be on for the on-map text, but the chat line above is written
        // regardless.
        if (m_options.showMessages && m_options.showPrivateMessages)
            m_pTextStorage->addPrivateMessageText(speaker, text, getTextOverlayColor(mode));
        break;
    // Channel talk has no overlay colour, so it goes only to the channel named by the message's
    // id.
    case EChatmessageMode::CHANNEL:
    case EChatmessageMode::CHANNEL_HIGHLIGHT:
    case EChatmessageMode::GAMEMASTER_CHANNEL:
        m_pChatChannelStorage->addChannelTalkLine(now, channelColor(), channelId, text, speaker, level, traded,
                                                  statementId);
        break;
    // The start block opens the bubble with its colour and position and then adds the first text.
    // Later NPC_FROM messages pass just speaker and text, so they depend on a bubble started
    // before under the same name.
    case EChatmessageMode::NPC_FROM_START_BLOCK:
        if (m_options.showMessages) {
            m_pTextStorage->startNpcSpeechBubble(speaker, getTextOverlayColor(mode), field);
            m_pTextStorage->addNpcSpeechBubbleText(speaker, text);
        }
        m_pChatChannelStorage->addNpcLine(now, channelColor(), text, speaker);
        break;
    case EChatmessageMode::NPC_FROM:
        if (m_options.showMessages)
            m_pTextStorage->addNpcSpeechBubbleText(speaker, text);
        m_pChatChannelStorage->addNpcLine(now, channelColor(), text, speaker);
        break;
    case EChatmessageMode::GAMEMASTER_BROADCAST:
    case EChatmessageMode::GAMEMASTER_PRIVATE_FROM:
        m_pChatChannelStorage->addBroadcastLine(now, channelColor(), text, speaker, level, traded, statementId);
        if (m_options.showMessages)
            m_pTextStorage->addSpeakerMessageBeneathMiddle(speaker, text, getTextOverlayColor(mode));
        break;
    case EChatmessageMode::GAME:
        if (m_options.showMessages)
            m_pTextStorage->addBeneathMiddleMessage(text, getTextOverlayColor(mode));
        m_pChatChannelStorage->addServerLogLine(now, channelColor(), text);
        break;
    default:
        break;
    }
}

// Puts speech on the map. The mode must have both a speech volume and an overlay colour, as SAY,
// POTION and the barks do; for one like GUILD the lookups in the last statement throw. An early
// return affects only the map, since handleTalkMessage writes the chat line itself.
void TChatProtocolMessageHandler::handleTalkOnMap(EChatmessageMode mode, const QString& speaker, const QString& text,
                                                  const TWorldMapCoordinate& field)
{
    if (!m_options.showMessages)
        return;
    // The speaker decides which option counts: with own spells shown and those of others hidden,
    // the player's spell passes and another speaker's is dropped.
    if (mode == EChatmessageMode::SPELL && !(isOwnName(speaker) ? m_options.showOwnSpells : m_options.showOthersSpells))
        return;
    if (mode == EChatmessageMode::POTION && !m_options.showPotionMessages)
        return;
    m_pTextStorage->addSpeechBubbleLine(speaker, getSpeechVolume(mode), text, getTextOverlayColor(mode), field);
}

// Expects chatText to be rewritten already and the block tests to be done; the remaining values
// are read from the message again.
void TChatProtocolMessageHandler::handlePrivateFrom(const marok::protobuf::protocol::GameserverMessageTalk& Message,
                                                    const QString& chatText)
{
    const QString speaker = QString::fromStdString(Message.speaker_name());
    // A tab is opened only if the option asks for it, the speaker is not the player and no channel
    // for that name is found, so a second message from the same speaker does not open another.
    if (m_options.openPrivateInNewTab && !isOwnName(speaker)
        && !m_pChatChannelStorage->findChatChannel(std::make_shared<TMessageToChatChannelIdentifier>(speaker))) {
        // The channel is opened before the action is published, so a receiver that reacts at once
        // does so after the storage has handled the request.
        m_pChatChannelStorage->openPrivateMessageChannel(speaker, false);
        Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionOpenMessageToChatChannel>(speaker));
    }
    m_pChatChannelStorage->addPrivateLine(
        m_pClockService->currentDateTime(), getChatChannelColor(EChatmessageMode::PRIVATE_FROM), speaker, chatText,
        speaker, static_cast<quint16>(Message.speaker_level()), Message.recently_traded(), Message.statement_id());
}

// Sorts modes under the four console options; true means hidden, hence the negations. Modes not
// listed, such as ADMIN, REPORT or ACHIEVEMENT, cannot be turned off here and are logged.
bool TChatProtocolMessageHandler::isHiddenFromServerLog(EChatmessageMode mode) const
{
    switch (mode) {
    case EChatmessageMode::LOGIN:
    case EChatmessageMode::GAME:
        return !m_options.consoleEvents;
    case EChatmessageMode::LOOK:
    case EChatmessageMode::LOOT:
    case EChatmessageMode::TRADE_NPC:
    case EChatmessageMode::HOTKEY_USE:
        return !m_options.consoleInfo;
    case EChatmessageMode::DAMAGE_DEALED:
    case EChatmessageMode::DAMAGE_RECEIVED:
    case EChatmessageMode::HEAL:
    case EChatmessageMode::EXP:
    case EChatmessageMode::STATUS:
    case EChatmessageMode::MANA:
    case EChatmessageMode::TOURNAMENT_SCORE:
        return !m_options.consoleStatusOwn;
    case EChatmessageMode::DAMAGE_OTHERS:
    case EChatmessageMode::HEAL_OTHERS:
    case EChatmessageMode::EXP_OTHERS:
        return !m_options.consoleStatusOthers;
    default:
        return false;
    }
}

// Filters first and looks up the colour after. Callers must pass a mode with a channel colour:
// FAILURE has none and is not hidden, so it would throw here.
void TChatProtocolMessageHandler::addServerLogLine(EChatmessageMode mode, const QString& chatText)
{
    if (!isHiddenFromServerLog(mode))
        m_pChatChannelStorage->addServerLogLine(m_pClockService->currentDateTime(), getChatChannelColor(mode),
                                                chatText);
}

void TChatProtocolMessageHandler::addNumericalEffect(int value, quint32 colorCode, const TWorldMapCoordinate& field)
{
    // Zero means there is nothing to draw: damage with value 120 and second value 0 gets one
    // number on the map, not two.
    if (!m_options.showTextualEffects || value == 0)
        return;
    // The cast keeps the low eight bits of the colour code, so 215 stays 215 while 300 becomes 44.
    m_pEffectStorage->addNumericalEffect(std::make_shared<marok::effects::TNumericalEffect>(
        field, value, marok::shared::colorFromEightBitCode(static_cast<quint8>(colorCode)),
        m_pClockService->currentTimestampMilliseconds()));
}

// Handles event texts rather than speech. On-map output obeys showMessages and, for some modes, a
// second option, while addServerLogLine applies the console options by itself. A text can
// therefore be hidden in one place and still appear in the other.
void TChatProtocolMessageHandler::handleMessageMessage(
    const marok::protobuf::protocol::GameserverMessageMessage& Message)
{
    const EChatmessageMode mode = toMode(Message.mode());
    const QString text = rewriteText(Message.text());
    // Deferred because a mode such as GUILD has a blank overlay colour; looking it up here would
    // throw before the switch is reached.
    const auto mapColor = [mode] { return getTextOverlayColor(mode); };
    const auto channelId = static_cast<quint16>(Message.channel_id());
    const bool showMessages = m_options.showMessages;

    switch (mode) {
    case EChatmessageMode::CHANNEL_MANAGEMENT:
        handleChannelManagement(Message, text);
        break;
    case EChatmessageMode::PARTY_MANAGEMENT:
        if (showMessages)
            m_pTextStorage->addBeneathMiddleMessage(text, mapColor());
        m_pChatChannelStorage->addChannelLineOrServerLog(m_pClockService->currentDateTime(), getChatChannelColor(mode),
                                                         channelId, text);
        break;
    // Unlike PARTY_MANAGEMENT, these two have no overlay colour and so skip the map.
    case EChatmessageMode::GUILD:
    case EChatmessageMode::PARTY:
        m_pChatChannelStorage->addChannelLineOrServerLog(m_pClockService->currentDateTime(), getChatChannelColor(mode),
                                                         channelId, text);
        break;
    case EChatmessageMode::LOGIN:
    case EChatmessageMode::STATUS:
        if (showMessages)
            m_pTextStorage->setStatusLineMessage(text, mapColor(), false);
        addServerLogLine(mode, text);
        break;
    // Both modes have an overlay colour but no channel colour, so adding a server log line for
    // them would throw.
    case EChatmessageMode::FAILURE:
    case EChatmessageMode::MESSAGE_TO_CONFIRMED:
        if (showMessages)
            m_pTextStorage->setStatusLineMessage(text, mapColor(), false);
        break;
    case EChatmessageMode::ADMIN:
    case EChatmessageMode::GAME:
    case EChatmessageMode::GAME_HIGHLIGHT:
    case EChatmessageMode::REPORT:
        if (showMessages)
            m_pTextStorage->addBeneathMiddleMessage(text, mapColor());
        addServerLogLine(mode, text);
        break;
    case EChatmessageMode::LOOK:
    case EChatmessageMode::TRADE_NPC:
    case EChatmessageMode::ACHIEVEMENT:
    case EChatmessageMode::HOTKEY_USE:
        // The extra option restricts HOTKEY_USE alone; for the other three modes the left side of
        // the "or" is already true.
        if (showMessages && (mode != EChatmessageMode::HOTKEY_USE || m_options.showHotkeyUsageMessages))
            m_pTextStorage->setInfoMessage(text, mapColor(), false);
        addServerLogLine(mode, text);
        break;
    case EChatmessageMode::BOOSTED_CREATURE:
    case EChatmessageMode::OFFLINE_TRAINING_PROGRESS:
    case EChatmessageMode::STORE: {
        // STORE is the remainder of this choice: a mode added to the group without its own
        // condition would follow showStoreMessages.
        const bool shown = mode == EChatmessageMode::BOOSTED_CREATURE ? m_options.showBoostedCreatureMessages
            : mode == EChatmessageMode::OFFLINE_TRAINING_PROGRESS     ? m_options.showOfflineTrainingMessages
                                                                      : m_options.showStoreMessages;
        if (showMessages && shown)
            m_pTextStorage->addBeneathMiddleMessage(text, mapColor());
        addServerLogLine(mode, text);
        break;
    }
    case EChatmessageMode::GAME_SERVERLOG:
        addServerLogLine(mode, text);
        break;
    case EChatmessageMode::DAMAGE_DEALED:
    case EChatmessageMode::DAMAGE_RECEIVED:
    case EChatmessageMode::DAMAGE_OTHERS:
        // Damage can carry two numbers, each with its own colour, at the same field. They are
        // filtered separately, so either one may be missing.
        addNumericalEffect(Message.value(), Message.color(), fieldOf(Message));
        addNumericalEffect(Message.second_value(), Message.second_color(), fieldOf(Message));
        addServerLogLine(mode, text);
        break;
    case EChatmessageMode::HEAL:
    case EChatmessageMode::EXP:
    case EChatmessageMode::HEAL_OTHERS:
    case EChatmessageMode::EXP_OTHERS:
    case EChatmessageMode::MANA:
    case EChatmessageMode::TOURNAMENT_SCORE:
        addNumericalEffect(Message.value(), Message.color(), fieldOf(Message));
        addServerLogLine(mode, text);
        break;
    case EChatmessageMode::LOOT:
        handleLoot(text);
        break;
    case EChatmessageMode::CHARACTER_TRACKING_CHANNEL:
        m_pChatChannelStorage->addCharacterTrackingLine(m_pClockService->currentDateTime(), getChatChannelColor(mode),
                                                        text);
        break;
    default:
        break;
    }
}

void TChatProtocolMessageHandler::handleChannelManagement(
    const marok::protobuf::protocol::GameserverMessageMessage& Message, const QString& chatText)
{
    // The actor is read from the text as received, because the rewritten chatText may no longer
    // match the patterns. A line of another wording gives an empty name.
    const QString actor = channelManagementActor(QString::fromStdString(Message.text()));
    if (m_pWhiteBlacklist && !m_pWhiteBlacklist->isModeExempt(EChatmessageMode::CHANNEL_MANAGEMENT)
        && m_pWhiteBlacklist->isBlocked(actor))
        return;
    m_pChatChannelStorage->addChannelLineOrServerLog(m_pClockService->currentDateTime(),
                                                     getChatChannelColor(EChatmessageMode::CHANNEL_MANAGEMENT),
                                                     static_cast<quint16>(Message.channel_id()), chatText);
}

QString TChatProtocolMessageHandler::replaceObjectTypeCodings(const QString& text) const
{
    QString replaced = text;
    // Colouring needs both a non-zero style and the price storage. Otherwise the callback returns
    // the plain name, so a coding is still replaced by readable text.
    const bool colorize = m_options.colorizeLootStyle != 0 && m_pItemPriceStorage;
    // The helper edits its argument in place, which is why it works on a copy and the caller's
    // text stays unchanged.
    THtmlFormattingHelper::replaceObjectTypeCodings(
        replaced, [this, colorize](quint16 objectTypeId, const QString& name) {
            return colorize ? m_pItemPriceStorage->getColoredText(objectTypeId, name) : name;
        });
    return replaced;
}

// Loot does not go through addServerLogLine; it applies its own conditions to the on-map text and
// to the chat line.
void TChatProtocolMessageHandler::handleLoot(const QString& text)
{
    // The chat line keeps the colour codings: its formatting escapes the text and makes them the
    // only markup.
    const QString mapText = replaceObjectTypeCodings(text);
    // Style 0 takes the green of the LOOT row in the mode table; another style uses light grey as
    // the base colour.
    const QColor color = m_options.colorizeLootStyle != 0 ? COLORIZED_LOOT_COLOR
                                                          : getTextOverlayColor(EChatmessageMode::LOOT);
    if (m_options.showLootMessages && m_options.showMessages)
        m_pTextStorage->setInfoMessage(mapText, color, true);
    // An existing loot channel is enough by itself; consoleInfo matters only when there is none.
    // With neither, no line is added.
    if (m_pChatChannelStorage->getLootChannel() || m_options.consoleInfo)
        m_pChatChannelStorage->addLootLine(m_pClockService->currentDateTime(), color, mapText);
}

// Opens a channel together with its participants. The false flag is the only difference from
// handleOpenOwnChannelMessage, which passes true for the player's own channel.
void TChatProtocolMessageHandler::handleOpenChannelMessage(
    const marok::protobuf::protocol::GameserverMessageOpenChannel& Message)
{
    QStringList participants;
    for (const auto& name : Message.participants().participants())
        participants.push_back(QString::fromStdString(name));
    m_pChatChannelStorage->openChatChannelWithParticipants(static_cast<quint16>(Message.channel_id()),
                                                           QString::fromStdString(Message.name()), false, participants,
                                                           m_pClockService->currentDateTime());
}

void TChatProtocolMessageHandler::handleOpenOwnChannelMessage(
    const marok::protobuf::protocol::GameserverMessageOpenOwnChannel& Message)
{
    QStringList participants;
    for (const auto& name : Message.participants().participants())
        participants.push_back(QString::fromStdString(name));
    m_pChatChannelStorage->openChatChannelWithParticipants(static_cast<quint16>(Message.channel_id()),
                                                           QString::fromStdString(Message.name()), true, participants,
                                                           m_pClockService->currentDateTime());
}

void TChatProtocolMessageHandler::handleCloseChannelMessage(
    const marok::protobuf::protocol::GameserverMessageCloseChannel& Message)
{
    m_pChatChannelStorage->closeChatChannel(static_cast<quint16>(Message.channel_id()));
}

// Builds the list of channels on offer: the server's entries first, in their order, then those the
// client adds itself. The list is only emitted, not stored, and no channel is opened here.
void TChatProtocolMessageHandler::handleChannelsMessage(
    const marok::protobuf::protocol::GameserverMessageChannels& Message)
{
    TChatChannelIdentifierList channels;
    for (const auto& channel : Message.channels()) {
        const auto channelId = static_cast<quint16>(channel.channel_id());
        const QString name = QString::fromStdString(channel.name());
        // An ordinary channel is identified by id and name. The offer carries only its name, as
        // 65535 is a marker and not a usable id.
        if (channelId == OWN_PRIVATE_CHANNEL_OFFER)
            channels.push_back(std::make_shared<TOwnPrivateChannelToOpenIdentifier>(name));
        else
            channels.push_back(std::make_shared<TChannelIDChatChannelIdentifier>(channelId, name));
    }
    channels.push_back(std::make_shared<TNpcChatChannelIdentifier>());
    channels.push_back(std::make_shared<TLootChannelIdentifier>());
    // The tracking channel is offered only when the tournament type is non-zero, so the type has
    // to be set before the channel list arrives.
    if (static_cast<int>(m_worldTournamentType) != 0)
        channels.push_back(std::make_shared<TCharacterTrackingChannelIdentifier>());
    Q_EMIT currentlyAvailableChannels(channels);
}

// Does not look for an existing channel as handlePrivateFrom does; that is left to the storage.
void TChatProtocolMessageHandler::handlePrivateChannelMessage(
    const marok::protobuf::protocol::GameserverMessagePrivateChannel& Message)
{
    m_pChatChannelStorage->openPrivateMessageChannel(QString::fromStdString(Message.name()), true);
}

void TChatProtocolMessageHandler::handleChannelEventMessage(
    const marok::protobuf::protocol::GameserverMessageChannelEvent& Message)
{
    const int event = Message.event();
    // Checked before the option, so an event outside the range throws even while join and leave
    // lines are turned off.
    if (event < marok::protobuf::protocol::CHANNEL_EVENT_JOIN
        || event > marok::protobuf::protocol::CHANNEL_EVENT_PENDING)
        throw std::runtime_error(QStringLiteral("EChannelEvent %1 couldn't be converted").arg(event).toStdString());
    if (!m_options.showJoinLeave)
        return;
    // Events within the range other than join and leave are accepted but add no line.
    const char* textId = nullptr;
    if (event == marok::protobuf::protocol::CHANNEL_EVENT_JOIN)
        textId = "chat_user_entered_channel";
    else if (event == marok::protobuf::protocol::CHANNEL_EVENT_LEAVE)
        textId = "chat_user_left_channel";
    else
        return;
    // The translated text is appended directly to the name, so a space between them has to come
    // from the translation.
    m_pChatChannelStorage->addChannelLine(m_pClockService->currentDateTime(), JOIN_LEAVE_COLOR,
                                          static_cast<quint16>(Message.channel_id()),
                                          QString::fromStdString(Message.player_name()) + qtTrId(textId));
}

// Copies the options into m_options, which the handlers read for each message instead of asking
// the client options. A new member needs a line here, or it keeps its default. Without client
// options the defaults stay in force.
void TChatProtocolMessageHandler::onChatProtocolMessageHandlerOptionsChanged()
{
    if (!m_pClientOptions)
        return;
    const auto option = [this](EClientOption id) { return m_pClientOptions->getBoolOption(id); };
    m_options.showTextualEffects = option(EClientOption::GameWindowShowTextualEffects);
    m_options.showOwnSpells = option(EClientOption::GameWindowShowOwnSpells);
    m_options.showOthersSpells = option(EClientOption::GameWindowShowOthersSpells);
    m_options.showMessages = option(EClientOption::GameWindowShowMessages);
    m_options.showPrivateMessages = option(EClientOption::GameWindowShowPrivateMessages);
    m_options.showBoostedCreatureMessages = option(EClientOption::GameWindowShowBoostedCreatureMessages);
    m_options.showOfflineTrainingMessages = option(EClientOption::GameWindowShowOfflineTrainingMessages);
    m_options.showStoreMessages = option(EClientOption::GameWindowShowStoreMessages);
    m_options.showPotionMessages = option(EClientOption::GameWindowShowPotionMessages);
    m_options.showHotkeyUsageMessages = option(EClientOption::GameWindowShowHotkeyUsageMessages);
    m_options.showLootMessages = option(EClientOption::GameWindowShowLootMessages);
    m_options.consoleInfo = option(EClientOption::ConsoleShowInfoMessages);
    m_options.consoleEvents = option(EClientOption::ConsoleShowEventMessages);
    m_options.consoleStatusOwn = option(EClientOption::ConsoleShowStatusMessagesOwn);
    m_options.consoleStatusOthers = option(EClientOption::ConsoleShowStatusMessagesOfOthers);
    m_options.openPrivateInNewTab = option(EClientOption::OpenNewPrivateMessagesInNewTab);
    m_options.showJoinLeave = option(EClientOption::ConsoleShowJoinLeaveMessages);
    m_options.colorizeLootStyle = m_pClientOptions->getIntOption(EClientOption::ColorizeLootStyle);
}

// Keeps the name as well as the weak pointer, so isOwnName works without locking the creature. If
// the pointer is empty or expired, the previous name remains.
void TChatProtocolMessageHandler::onPlayerCreatureAddedToCreatureStorage(
    std::weak_ptr<marok::creatures::TCreature> pPlayer)
{
    m_pPlayerCreature = std::move(pPlayer);
    if (const auto pCreature = m_pPlayerCreature.lock())
        m_ownNameLower = pCreature->getName().toLower();
}

// Takes effect with the next channel list; a list already emitted is not sent again.
void TChatProtocolMessageHandler::onWorldTournamentTypeSet(marok::game::EWorldTournamentType TournamentType)
{
    m_worldTournamentType = TournamentType;
}

// Null turns filtering off, as the handlers test the pointer before each use.
void TChatProtocolMessageHandler::setWhiteBlacklist(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist)
{
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

}  // namespace marok::chat
