#pragma once

#include <QMetaObject>
#include <QObject>

#include <memory>

namespace marok::creatures {
class TCreature;
}
namespace marok::sound {
class TSoundSessionEvents;
}

namespace marok::game {

class IGameSession;
class TPlayerData;

// Relays the session's player to the sound controller: the moves of whichever creature is the
// player (also one that arrives later) and the player data's changes and battle sign.
class TSessionSoundEventRelay : public QObject
{
    Q_OBJECT

public:
    TSessionSoundEventRelay(const IGameSession& Session, std::shared_ptr<TPlayerData> pPlayerData,
                            QObject* pParent = nullptr);
    ~TSessionSoundEventRelay() override;

    std::shared_ptr<marok::sound::TSoundSessionEvents> getEvents() const { return m_pEvents; }
    // Whether the player data hold the fighting state.
    bool playerHasBattlesign() const;

private:
    void followPlayer(const std::weak_ptr<marok::creatures::TCreature>& pPlayer);

    std::shared_ptr<marok::sound::TSoundSessionEvents> m_pEvents;
    std::shared_ptr<TPlayerData> m_pPlayerData;
    QMetaObject::Connection m_positionConnection;
};

}  // namespace marok::game
