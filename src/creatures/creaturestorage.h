#pragma once

#include <QObject>
#include <QtGlobal>

#include <map>
#include <memory>

namespace marok::creatures {
class TCreature;
}

namespace marok::creatures {

// The creatures the server has revealed to the session, by id. It announces the player's own
// creature once the server names it. A lookup that misses gives an empty pointer.
class TCreatureStorage : public QObject
{
    Q_OBJECT

public:
    explicit TCreatureStorage(QObject* pParent = nullptr);
    ~TCreatureStorage() override;

    // Empty when the storage holds no creature of that id.
    virtual std::shared_ptr<TCreature> getCreature(quint32 id) const;
    // A new creature with the id, stored in place of any creature of that id.
    virtual std::shared_ptr<TCreature> createCreature(quint32 id);
    virtual void addCreature(const std::shared_ptr<TCreature>& pCreature);
    // The number of creatures removed, 0 or 1.
    virtual int removeCreature(quint32 id);
    virtual void setPlayerId(quint32 id);
    virtual quint32 getPlayerId() const { return m_playerId; }
    // Empty before the player's own creature is known.
    virtual std::shared_ptr<TCreature> getPlayer() const;
    virtual void setCreatureOnMap(quint32 id);
    virtual void clearCreatureOnMap(quint32 id);
    virtual void clearAllCreaturesOnMap();
    virtual void announcePlayer(const std::shared_ptr<TCreature>& pPlayer);
    const std::map<quint32, std::shared_ptr<TCreature>>& getCreatures() const { return m_creatures; }

Q_SIGNALS:
    void playerAdded(std::weak_ptr<TCreature> pPlayer);

private:
    std::map<quint32, std::shared_ptr<TCreature>> m_creatures;
    quint32 m_playerId = 0;
};

}  // namespace marok::creatures
