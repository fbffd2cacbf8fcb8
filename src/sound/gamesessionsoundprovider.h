#pragma once

#include "shared/connections/qtconnectionmanager.h"

#include <QObject>

#include <memory>

namespace marok::sound {

class TSoundStorage;

// The session's face toward the client's sound controller: it passes on when effect sounds are
// ready and hands out the storage that holds them.
class TGameSessionSoundProvider : public QObject
{
    Q_OBJECT

public:
    explicit TGameSessionSoundProvider(std::shared_ptr<marok::sound::TSoundStorage> pSoundStorage,
                                       QObject* pParent = nullptr);
    ~TGameSessionSoundProvider() override;

    std::shared_ptr<marok::sound::TSoundStorage> soundStorage() const { return m_pSoundStorage; }

Q_SIGNALS:
    void soundsToPlayChanged();

public Q_SLOTS:
    void onSoundsToPlayChanged();

private:
    std::shared_ptr<marok::sound::TSoundStorage> m_pSoundStorage;
    ::shared::TQtConnectionManager m_connections;
};

}  // namespace marok::sound
