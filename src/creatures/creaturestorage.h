#pragma once

#include <QObject>
#include <QtGlobal>

#include <map>
#include <memory>

namespace marok::creatures {
class TCreature;
}

namespace marok::creatures {

// The creatures the server has revealed to the session. It announces the player's own
// creature once the server names it.
class TCreatureStorage : public QObject
{
    Q_OBJECT

public:
    explicit TCreatureStorage(QObject* pParent = nullptr);
    ~TCreatureStorage() override;

    // Empty when the storage holds no creature of that id.
    virtual std::shared_ptr<TCreature> getCreature(quint32 id) const;
    // Replaces a creature of the same id; the player's id marks it as the player.
    virtual void addCreature(std::shared_ptr<TCreature> pCreature);
    virtual void setPlayerId(quint32 id);
    virtual quint32 getPlayerId() const { return m_playerId; }
    // Empty before the player's own creature is known.
    virtual std::shared_ptr<TCreature> getPlayer() const;

Q_SIGNALS:
    void playerAdded(std::weak_ptr<TCreature> pPlayer);

private:
    std::map<quint32, std::shared_ptr<TCreature>> m_creatures;
    quint32 m_playerId = 0;
};

}  // namespace marok::creatures
