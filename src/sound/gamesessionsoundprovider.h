#pragma once

#include <memory>

namespace marok::sound {

class TSoundStorage;

// The session's sounds as the sound system plays them.
class TGameSessionSoundProvider
{
public:
    explicit TGameSessionSoundProvider(std::shared_ptr<marok::sound::TSoundStorage> pSoundStorage);
    virtual ~TGameSessionSoundProvider();

    std::shared_ptr<marok::sound::TSoundStorage> getSoundStorage() const { return m_pSoundStorage; }

private:
    std::shared_ptr<marok::sound::TSoundStorage> m_pSoundStorage;
};

}  // namespace marok::sound
