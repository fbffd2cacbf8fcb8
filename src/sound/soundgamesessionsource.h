#pragma once

#include <memory>

namespace marok::sound {

class TGameSessionSoundProvider;
class TObjectSoundController;

// What the sound controller reads of the primary game session. The sessions sit above sound,
// so they answer through this interface.
class ISoundGameSessionSource
{
public:
    virtual ~ISoundGameSessionSource() = default;

    // Empty while the session has not built them.
    virtual std::shared_ptr<TGameSessionSoundProvider> getGameSessionSoundProvider() const = 0;
    virtual std::shared_ptr<TObjectSoundController> getObjectSoundController() const = 0;
};

}  // namespace marok::sound
