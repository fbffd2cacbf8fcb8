/*
 * Holds the two constructors that do more than store values: one builds the private-channel
 * identifier from a name, the other plays the send sound.
 */
#include "chat/chatgameactions.h"

#include "sound/isoundhelper.h"

namespace marok::gameactions {

TGameActionOpenMessageToChatChannel::TGameActionOpenMessageToChatChannel(const QString& partnerName)
    : TGameActionChatChannel(TYPE_ID, std::make_shared<marok::chat::TMessageToChatChannelIdentifier>(partnerName))
{
}

TGameActionSendChatMessage::TGameActionSendChatMessage(int typeId, QString text)
    : TGameActionSimple(typeId)
    , m_text(std::move(text))
{
    // Without an installed sound helper the action is built silently.
    if (const auto pSoundHelper = marok::sound::ISoundHelper::installed())
        pSoundHelper->playSoundById(SEND_SOUND_ID);
}

}  // namespace marok::gameactions
