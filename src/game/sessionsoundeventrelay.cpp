/*
 * Gathers the player's moves and data changes in one TSoundSessionEvents object that listeners can
 * share. The creature connection is replaced whenever the session reports a new player creature,
 * while the player data connection is made once in the constructor.
 */
#include "game/sessionsoundeventrelay.h"

#include "creatures/creature.h"
#include "game/igamesession.h"
#include "game/playerdata.h"
#include "sound/soundsessionevents.h"

namespace marok::game {

TSessionSoundEventRelay::TSessionSoundEventRelay(const IGameSession& Session, std::shared_ptr<TPlayerData> pPlayerData,
                                                 QObject* pParent)
    : QObject(pParent)
    , m_pEvents(std::make_shared<marok::sound::TSoundSessionEvents>())
    , m_pPlayerData(std::move(pPlayerData))
{
    connect(&Session, &IGameSession::playerCreatureAddedToCreatureStorage, this,
            &TSessionSoundEventRelay::followPlayer);
    // The signal covers only creatures that arrive later, so one that is already there is picked
    // up here.
    followPlayer(Session.getPlayerCreature());
    if (m_pPlayerData)
        connect(m_pPlayerData.get(), &TPlayerData::playerDataChanged, m_pEvents.get(),
                &marok::sound::TSoundSessionEvents::playerDataChanged);
}

TSessionSoundEventRelay::~TSessionSoundEventRelay()
{
    // This connection runs from the creature to m_pEvents, not to the relay, and others may still
    // hold m_pEvents. Destroying the relay alone would not end it.
    QObject::disconnect(m_positionConnection);
}

bool TSessionSoundEventRelay::playerHasBattlesign() const
{
    return m_pPlayerData && m_pPlayerData->isInFight();
}

void TSessionSoundEventRelay::followPlayer(const std::weak_ptr<marok::creatures::TCreature>& pPlayer)
{
    const auto pCreature = pPlayer.lock();
    // An empty or expired pointer keeps the connection made before.
    if (!pCreature)
        return;
    // Without this a former player creature would go on reporting its moves, and the same creature
    // reported twice would have each move relayed twice.
    QObject::disconnect(m_positionConnection);
    m_positionConnection = connect(pCreature.get(), &marok::creatures::TCreature::positionWasUpdated, m_pEvents.get(),
                                   &marok::sound::TSoundSessionEvents::playerPositionChanged);
}

}  // namespace marok::game
