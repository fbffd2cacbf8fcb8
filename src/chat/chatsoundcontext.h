#pragma once

#include "sound/soundgamesessionsource.h"

#include <optional>

namespace marok::chat {

class TChatChannelStorage;

// What the sound settings need of the chat channel a chat sound belongs to: the identifier's
// kind and channel number, and whether the open channel is muted. Empty for a context that is
// no chat channel identifier.
std::optional<marok::sound::TSoundChatContextFacts> describeChatSoundContext(
    const TChatChannelStorage* pChannelStorage, const marok::sound::TSoundContext& Context);

}  // namespace marok::chat
