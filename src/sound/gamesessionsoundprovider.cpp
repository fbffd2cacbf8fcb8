#include "sound/gamesessionsoundprovider.h"

namespace marok::sound {

TGameSessionSoundProvider::TGameSessionSoundProvider(std::shared_ptr<marok::sound::TSoundStorage> pSoundStorage)
    : m_pSoundStorage(std::move(pSoundStorage))
{
}

TGameSessionSoundProvider::~TGameSessionSoundProvider() = default;

}  // namespace marok::sound
