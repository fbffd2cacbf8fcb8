#pragma once

#include "sound/soundtriggerdata.h"

#include <QtGlobal>

#include <memory>
#include <optional>

namespace marok::sound {

class TGameSessionSoundProvider;
class TObjectSoundController;
class TSoundSessionEvents;

// What the session knows of the chat channel a chat sound belongs to.
struct TSoundChatContextFacts
{
    // The identifier's kind: 0 local chat, 1 server log, 2 NPC, 3 channel with id, 4 private
    // message, 5 own private channel to open, 6 loot, 7 character tracking.
    int kind = 0;
    // Only for kind 3.
    quint16 channelId = 0;
    // A channel the session has open and the player muted.
    bool muted = false;
};

// What the sound controller reads of the primary game session. The sessions sit above sound,
// so they answer through this interface.
class ISoundGameSessionSource
{
public:
    virtual ~ISoundGameSessionSource() = default;

    // Empty while the session has not built them.
    virtual std::shared_ptr<TGameSessionSoundProvider> getGameSessionSoundProvider() const = 0;
    virtual std::shared_ptr<TObjectSoundController> getObjectSoundController() const = 0;
    // Empty when the context names no chat channel.
    virtual std::optional<TSoundChatContextFacts> describeChatContext(const TSoundContext& Context) const = 0;
    // The player's moves and player data changes; empty for a session that does not relay them.
    virtual std::shared_ptr<TSoundSessionEvents> getSoundSessionEvents() const { return nullptr; }
    // Whether the player data hold the fighting state.
    virtual bool playerHasBattlesign() const { return false; }
};

}  // namespace marok::sound
