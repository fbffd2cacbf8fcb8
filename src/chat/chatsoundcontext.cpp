/*
 * Sorts a sound's context by casting it to a chat channel identifier, then gathers that channel's
 * facts for the sound settings.
 */
#include "chat/chatsoundcontext.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"

namespace marok::chat {

std::optional<marok::sound::TSoundChatContextFacts> describeChatSoundContext(const TChatChannelStorage* pChannelStorage,
                                                                             const marok::sound::TSoundContext& Context)
{
    const auto pIdentifier = std::dynamic_pointer_cast<const TChatChannelIdentifierBase>(Context);
    if (!pIdentifier)
        return std::nullopt;
    marok::sound::TSoundChatContextFacts facts;
    facts.kind = pIdentifier->getType();
    // Only identifiers of this type carry a number; for others channelId keeps its default.
    if (const auto* pWithId = dynamic_cast<const TChannelIDChatChannelIdentifier*>(pIdentifier.get()))
        facts.channelId = pWithId->getChannelId();
    if (pChannelStorage) {
        // The storage looks channels up by a mutable identifier; it only compares it.
        const auto pChannel = pChannelStorage->findChatChannel(
            std::const_pointer_cast<TChatChannelIdentifierBase>(pIdentifier));
        // A channel the storage does not find counts as not muted. Without a storage, muted keeps
        // its default.
        facts.muted = pChannel && pChannel->isMuted();
    }
    return facts;
}

}  // namespace marok::chat
