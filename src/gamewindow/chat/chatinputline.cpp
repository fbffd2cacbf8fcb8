// The chat controller's input line: the history the view browses and what a typed line sends.
#include "gamewindow/chat/chatcontroller.h"

#include "authentication/credentialguard.h"
#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "chat/chatgameactions.h"
#include "chat/chatmodemanager.h"
#include "creatures/creature.h"
#include "game/gameservergamesession.h"
#include "game/playerdata.h"
#include "gameactions/chatactions.h"
#include "gameactions/messageactions.h"
#include "gamewindow/chat/chatactiontypes.h"
#include "shared/product/marokurltools.h"

#include <QColor>

namespace marok::gamewindow {

namespace {

// The actions' speech volumes.
constexpr quint32 CHAT_WHISPER = 0;
constexpr quint32 CHAT_SAY = 1;
constexpr quint32 CHAT_YELL = 2;
const QColor CHAT_INVALID_CHANNEL_STATUS_COLOR(240, 240, 240);

// Maps the view's -1, 0 and 1 to the actions' 0, 1 and 2. Any other value counts as normal speech,
// so an unexpected number never makes the player yell.
quint32 chatActionSpeechVolume(int viewVolume)
{
    return viewVolume == -1 ? CHAT_WHISPER : viewVolume == 1 ? CHAT_YELL : CHAT_SAY;
}

}  // namespace

// Entry point for the view. It ends the temporary chat mode first and leaves it to the caller to
// show the returned text.
QString TChatController::sendChatMessage(QString ChatMessage, int ChatVolume)
{
    if (m_pChatModeManager)
        m_pChatModeManager->endTemporaryChatMode();
    return sendChatText(ChatMessage, ChatVolume, false);
}

// Publishes the keyword as an action instead of sending it directly, so it takes the same route as
// texts set by other actions.
void TChatController::sendKeyword(QString Keyword)
{
    Q_EMIT publishGameAction(
        std::make_shared<gameactions::TGameActionSetCurrentChatChannelInputText>(Keyword, true, false));
}

// Moves one entry back and returns it. With three entries the cursor goes 1, 2, 3 and the results
// are entries 0, 1 and 2; further calls stay at 3 and return entry 2 again.
QString TChatController::getOlderChatInputHistoryEntry()
{
    const auto& entries = m_ChatInputHistory.getTexts();
    quint32 index = m_ChatInputHistory.getCursor();
    if (index < entries.size())
        m_ChatInputHistory.setCursor(++index);
    // The index is still 0 only when the history is empty, and entries[index - 1] would then be
    // out of range.
    return index == 0 ? QString() : entries[index - 1];
}

// Moves towards the newest entry. From cursor 2 it returns entry 0, and from cursor 1 it returns
// an empty text, which leaves browsing with a blank line.
QString TChatController::getNewerChatInputHistoryEntry()
{
    quint32 index = m_ChatInputHistory.getCursor();
    // Stops before the decrement below, which would wrap the unsigned index round to its largest
    // value.
    if (index == 0)
        return QString();
    m_ChatInputHistory.setCursor(--index);
    return index == 0 ? QString() : m_ChatInputHistory.getTexts()[index - 1];
}

void TChatController::addEntryToChatInputHistory(QString ChatInputText)
{
    m_ChatInputHistory.addToInputHistory(ChatInputText);
}

bool TChatController::textHoldsAccountCredential(const QString& text) const
{
    // Recordings and the tutorial have no account to guard.
    const auto* pLiveSession = dynamic_cast<const game::TGameserverGameSession*>(m_pGameSession.get());
    // The cast also gives null when there is no session, so the guard is consulted only for a live
    // one.
    return pLiveSession != nullptr && pLiveSession->getAccountCredentialGuard().isContainedIn(text);
}

// Checks a line in a fixed order: control characters, account credentials, history, session,
// parsing, links, unsendable characters. Only a line that passes all of these reaches
// sendParsedChatText.
QString TChatController::sendChatText(const QString& TypedText, int SpeechVolume, bool LocalChat)
{
    // Everything below works on this cleaned copy, including the history and the text returned to
    // the player, so control characters cannot split a credential and hide it from the guard.
    const QString Text = withoutControlCharacters(TypedText);
    // The guard comes before the history, so that Up never brings the password back.
    if (!Text.isEmpty() && textHoldsAccountCredential(Text)) {
        showMessage(qtTrId("chat_account_warning_caption"), qtTrId("chat_account_warning_description"));
        return QString();
    }
    // Happens before the remaining checks, so a line typed without a session or rejected for its
    // characters can still be recalled.
    m_ChatInputHistory.addToInputHistory(Text);
    // The current tab is required even for text meant for local chat, because sendParsedChatText
    // reads its identifier before it decides the destination.
    if (Text.isEmpty() || !m_pGameSession || !currentTabIdentifier() || !m_pChatProtocolMessageHandler)
        return QString();
    // The line is parsed before its links are cleaned, so the cleaning changes neither the kind of
    // command nor the addressee's name, only the message text.
    TParsedChatInput input = parseChatInput(Text);
    if (m_pUrlTools)
        input.text = m_pUrlTools->sanitizeLinks(input.text);
    // Sent anyway, these would reach the others as "?"; the line stays for the player to mend.
    // Characters that show nothing are named as such, or the player could not find them.
    switch (findUnsendableCharacters(input.name + input.text)) {
    case EUnsendableCharacters::Visible:
        showMessage(qtTrId("chat_text_not_sendable_caption"), qtTrId("chat_text_not_sendable"));
        return Text;
    case EUnsendableCharacters::OnlyInvisible:
        showMessage(qtTrId("chat_text_not_sendable_caption"), qtTrId("chat_text_invisible_character"));
        return Text;
    case EUnsendableCharacters::None:
        break;
    }
    return sendParsedChatText(input, chatActionSpeechVolume(SpeechVolume), LocalChat);
}

// Works in two passes over the kind: the first fixes the volume, the text to keep and the commands
// that need no message; the second publishes the message to its destination.
QString TChatController::sendParsedChatText(const TParsedChatInput& input, quint32 speechVolume, bool localChat)
{
    using namespace marok::gameactions;
    QString result;
    switch (input.kind) {
    case EChatInputKind::Whisper:
        // A volume typed as part of the line overrides the one set by the button.
        speechVolume = CHAT_WHISPER;
        break;
    case EChatInputKind::Say:
        speechVolume = CHAT_SAY;
        break;
    case EChatInputKind::Yell:
        speechVolume = CHAT_YELL;
        break;
    case EChatInputKind::StarName:
        // Both placeholders are filled in one pass, so a "%1" inside the name is not expanded
        // again. The name Bob gives "*Bob* " with a trailing blank, ready for the next message.
        result = QStringLiteral("%2%1%2 ").arg(input.name, QStringLiteral("*"));
        break;
    case EChatInputKind::AtSignName:
        result = QStringLiteral("%2%1%2 ").arg(input.name, QStringLiteral("@"));
        break;
    case EChatInputKind::Invite:
    case EChatInputKind::Exclude: {
        // A typed invite or exclusion applies to the player's own private channel, whichever tab
        // is current. Without such a channel the id is empty and publishModeration does nothing.
        const auto pOwnChannel = m_pChatChannelStorage ? m_pChatChannelStorage->getOwnPrivateChatChannel() : nullptr;
        publishModeration(input.kind, input.text,
                          pOwnChannel ? chat::channelIdOf(*pOwnChannel->getIdentifier()) : std::nullopt);
        return QString();
    }
    case EChatInputKind::UnclosedName:
        // A name without its closing mark gives no certain addressee, so nothing is sent and the
        // line is emptied, which keeps a private message from going out as public speech.
        return QString();
    default:
        break;
    }

    const auto pCurrent = currentTabIdentifier();
    const int currentKind = pCurrent->getType();
    const auto channelId = chat::channelIdOf(*pCurrent);
    // The creature is held weakly by the session and may be gone. The author then has an empty
    // name, and without player data level 0, but the message is still sent.
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    const auto pPlayerData = m_pGameSession->getPlayerData();
    const TOwnChatAuthor author{pPlayer ? pPlayer->getName() : QString(),
                                pPlayerData ? pPlayerData->getLevel() : quint16(0)};
    // An addressee without a message sends nothing but keeps its prefix: "*Bob*" alone leaves
    // "*Bob* " in the line.
    if (input.text.isEmpty())
        return result;

    // Either the main view writes to local chat or the caller demands it, as handleGameAction does
    // for spells.
    const bool toLocalChat = m_MainChatChannelController.writesToLocalChat() || localChat;
    const auto publish = [this](std::shared_ptr<IGameAction> pAction) { Q_EMIT publishGameAction(std::move(pAction)); };
    switch (input.kind) {
    case EChatInputKind::PlainText:
        // Local chat is tested first, so it wins over the kind of the current tab. If no branch
        // fits, as on a server log tab that does not write to local chat, nothing is published.
        if (toLocalChat)
            publish(std::make_shared<TGameActionSendChatMessageWithSpeechVolume>(input.text, speechVolume));
        else if (currentKind == chat::TChatChannelIdentifierBase::Npc)
            publish(std::make_shared<TGameActionSendChatMessageToNpc>(input.text, author));
        else if (currentKind == chat::TChatChannelIdentifierBase::ChannelId && channelId)
            publish(std::make_shared<TGameActionSendChatMessageWithChannelID>(input.text, *channelId, 0, false));
        else if (currentKind == chat::TChatChannelIdentifierBase::MessageTo)
            publish(
                std::make_shared<TGameActionSendChatMessageWithRecipient>(input.text, pCurrent->getName(), author, 0));
        break;
    case EChatInputKind::Whisper:
    case EChatInputKind::Say:
    case EChatInputKind::Yell:
        publish(std::make_shared<TGameActionSendChatMessageWithSpeechVolume>(input.text, speechVolume));
        break;
    case EChatInputKind::Broadcast:
        publish(std::make_shared<TGameActionSendChatMessage>(chatactions::BROADCAST, input.text));
        break;
    case EChatInputKind::Channel:
        // This command needs a numbered channel that the main view really writes to. Otherwise the
        // player gets a status line instead of having the text spoken in local chat.
        if (currentKind == chat::TChatChannelIdentifierBase::ChannelId && channelId
            && !m_MainChatChannelController.writesToLocalChat())
            publish(std::make_shared<TGameActionSendChatMessageWithChannelID>(input.text, *channelId, 0, true));
        else
            publish(std::make_shared<TGameActionSetStatusLine>(qtTrId("chat_invalid_channel"),
                                                               CHAT_INVALID_CHANNEL_STATUS_COLOR));
        break;
    case EChatInputKind::StarName:
        publish(std::make_shared<TGameActionSendChatMessageWithRecipient>(input.text, input.name, author, 0));
        // On the tab of that same player plain text already goes to them, so the prefix would be
        // needless and is dropped. Messages marked with "@" keep theirs on each tab.
        if (currentKind == chat::TChatChannelIdentifierBase::MessageTo && pCurrent->getName() == input.name)
            result.clear();
        break;
    case EChatInputKind::AtSignName:
        publish(std::make_shared<TGameActionSendChatMessageWithRecipient>(
            input.text, input.name, author, TGameActionSendChatMessageWithRecipient::GAMEMASTER_KIND));
        break;
    default:
        break;
    }
    return result;
}

}  // namespace marok::gamewindow
