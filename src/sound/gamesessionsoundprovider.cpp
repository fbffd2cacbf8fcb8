/*
 * Relays the sound storage's change signal as its own, so that listeners need to connect only to
 * this object.
 */
#include "sound/gamesessionsoundprovider.h"

#include "sound/soundstorage.h"

namespace marok::sound {

TGameSessionSoundProvider::TGameSessionSoundProvider(std::shared_ptr<marok::sound::TSoundStorage> pSoundStorage,
                                                     QObject* pParent)
    : QObject(pParent)
    , m_pSoundStorage(std::move(pSoundStorage))
{
    // A null storage is accepted: nothing is connected then, and soundStorage() hands out null.
    if (m_pSoundStorage)
        m_connections.addConnection(connect(m_pSoundStorage.get(), &TSoundStorage::soundsToPlayChanged, this,
                                            &TGameSessionSoundProvider::onSoundsToPlayChanged));
}

TGameSessionSoundProvider::~TGameSessionSoundProvider() = default;

void TGameSessionSoundProvider::onSoundsToPlayChanged()
{
    Q_EMIT soundsToPlayChanged();
}

}  // namespace marok::sound
