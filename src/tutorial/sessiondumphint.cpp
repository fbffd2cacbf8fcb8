/*
 * Implements the state that tutorial hints share, a kind, a timestamp and a done flag, and the
 * hints that publish one ready-made action. Those hints differ just in the action their
 * constructors build and hand to the common base, whose takeGameActionsToPublish returns it and
 * marks the hint done.
 */
#include "tutorial/sessiondumphint.h"

#include "chat/chatchannelidentifier.h"
#include "chat/chatgameactions.h"
#include "gameactions/sessionactions.h"
#include "gameactions/tutorialactions.h"

#include <utility>

namespace marok::tutorial {

namespace {

// Selects a chat channel as the active one.
constexpr int SELECT_CHAT_CHANNEL_ACTION_TYPE_ID = 43;

}  // namespace

TSessiondumpHintBase::TSessiondumpHintBase(EKind kind)
    : m_kind(kind)
{
}

TSessiondumpHintBase::~TSessiondumpHintBase() = default;

qint32 TSessiondumpHintBase::getType() const
{
    return m_kind;
}

qint64 TSessiondumpHintBase::getTimestamp() const
{
    return m_timestamp;
}

void TSessiondumpHintBase::setTimestamp(qint64 timestamp)
{
    m_timestamp = timestamp;
}

bool TSessiondumpHintBase::isDone() const
{
    return m_done;
}

void TSessiondumpHintBase::setDone()
{
    m_done = true;
}

// Ignores the action, so hints that do not wait for the player need no override.
void TSessiondumpHintBase::handleGameAction(const std::shared_ptr<marok::gameactions::IGameAction>&) { }

TSessiondumpHintPublishGameAction::TSessiondumpHintPublishGameAction(
    EKind kind, std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
    : TSessiondumpHintBase(kind)
    , m_pGameAction(std::move(pGameAction))
{
}

// Does not look at the done flag: a second call returns the same action again, so it is for the
// caller to ask isDone first.
TGameActions TSessiondumpHintPublishGameAction::takeGameActionsToPublish()
{
    setDone();
    return {m_pGameAction};
}

TSessiondumpHintSkipTo::TSessiondumpHintSkipTo(qint64 skipToTimestamp)
    : TSessiondumpHintPublishGameAction(SkipTo, marok::gameactions::makeSessiondumpSkipTo(skipToTimestamp))
{
}

namespace {

// A free function, because it runs while the base class is still being initialised. Ids other than
// 131070 all fall back to the local chat: 5 gives the local chat identifier.
std::shared_ptr<marok::chat::TChatChannelIdentifierBase> channelIdentifier(int channelId)
{
    if (channelId == TSessiondumpHintSwitchChannel::SERVER_LOG_CHANNEL_ID)
        return std::make_shared<marok::chat::TServerLogChannelIdentifier>();
    return std::make_shared<marok::chat::TLocalChatChannelIdentifier>();
}

}  // namespace

TSessiondumpHintSwitchChannel::TSessiondumpHintSwitchChannel(int channelId)
    : TSessiondumpHintPublishGameAction(SwitchChannel,
                                        std::make_shared<marok::gameactions::TGameActionChatChannel>(
                                            SELECT_CHAT_CHANNEL_ACTION_TYPE_ID, channelIdentifier(channelId)))
{
}

TSessiondumpHintTutorialProgress::TSessiondumpHintTutorialProgress(QString progress)
    : TSessiondumpHintPublishGameAction(
        TutorialProgress, std::make_shared<marok::gameactions::TGameActionTutorialProgress>(std::move(progress)))
{
}

}  // namespace marok::tutorial
