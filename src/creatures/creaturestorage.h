#pragma once

#include "shared/geometry/worldmapcuboid.h"

#include <QObject>
#include <QtGlobal>

#include <map>
#include <memory>

namespace marok::creatures {
class TCreature;
}

namespace marok::creatures {

// The creatures the server has revealed to the session, by id. It makes new creatures, knows
// the player's own one and the creatures highlighted, attacked and followed, and paints their
// target frames. A lookup that misses gives an empty pointer.
// Whether a creature at the position is seen inside the volume, projected onto its lowest floor.
bool liesInBattleListVolume(const marok::worldmap::TWorldMapCuboid& volume,
                            const marok::worldmap::TWorldMapCoordinate& position);

class TCreatureStorage : public QObject
{
    Q_OBJECT

public:
    using TCreatures = std::map<quint32, std::shared_ptr<TCreature>>;

    explicit TCreatureStorage(QObject* pParent = nullptr);
    ~TCreatureStorage() override;

    // Empty when the storage holds no creature of that id.
    virtual std::shared_ptr<TCreature> getCreature(quint32 id) const;
    // A new creature with the id, stored in place of any creature of that id.
    virtual std::shared_ptr<TCreature> createCreature(quint32 id);
    // Stores it in place of any creature of its id; the player and the targets keep their marks.
    virtual void addCreature(const std::shared_ptr<TCreature>& pCreature);
    virtual void setPlayerId(quint32 id);
    virtual quint32 getPlayerId() const { return m_playerId; }
    // Empty before the player's own creature is known.
    virtual std::shared_ptr<TCreature> getPlayer() const;
    // Living creatures other than the player that stand on the map inside the volume (seen from
    // its lowest floor), or that share experience with the player's party.
    virtual TCreatures getBattleListCreatures(const marok::worldmap::TWorldMapCuboid& volume) const;
    // 0 or an unknown id highlights nothing.
    virtual void setHighlightedCreature(quint32 id);
    virtual quint32 getHighlightedCreatureId() const { return m_highlightedId; }
    // A creature is never attacked and followed at once: either ends the other.
    virtual void setFollowTarget(quint32 id);
    virtual quint32 getFollowTargetId() const { return m_followTargetId; }
    virtual void setAttackTarget(quint32 id);
    virtual quint32 getAttackTargetId() const { return m_attackTargetId; }
    // The number of creatures removed, 0 or 1.
    virtual int removeCreature(quint32 id);
    virtual void setCreatureOnMap(quint32 id);
    virtual void clearCreatureOnMap(quint32 id);
    virtual void clearAllCreaturesOnMap();
    virtual void announcePlayer(const std::shared_ptr<TCreature>& pPlayer);
    const TCreatures& getCreatures() const { return m_creatures; }

Q_SIGNALS:
    void playerAdded(std::weak_ptr<marok::creatures::TCreature> pPlayer);

private:
    // Follow and attack mirror each other: the target set, the one ended and their colours.
    struct TTargetRole;
    void setTarget(quint32 id, const TTargetRole& role);

    TCreatures m_creatures;
    quint32 m_playerId = 0;
    quint32 m_highlightedId = 0;
    quint32 m_followTargetId = 0;
    quint32 m_attackTargetId = 0;
};

}  // namespace marok::creatures
