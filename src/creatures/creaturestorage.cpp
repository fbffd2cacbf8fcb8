#include "creatures/creaturestorage.h"

#include "creatures/creature.h"

namespace marok::creatures {

TCreatureStorage::TCreatureStorage(QObject* pParent)
    : QObject(pParent)
{
}

TCreatureStorage::~TCreatureStorage() = default;

std::shared_ptr<TCreature> TCreatureStorage::getCreature(quint32 id) const
{
    const auto it = m_creatures.find(id);
    return it == m_creatures.end() ? nullptr : it->second;
}

std::shared_ptr<TCreature> TCreatureStorage::createCreature(quint32 id)
{
    auto pCreature = std::make_shared<TCreature>();
    pCreature->setId(id);
    addCreature(pCreature);
    return pCreature;
}

void TCreatureStorage::addCreature(const std::shared_ptr<TCreature>& pCreature)
{
    if (!pCreature)
        return;
    const quint32 id = pCreature->getId();
    m_creatures[id] = pCreature;
    if (id == m_playerId && id != 0)
        pCreature->markAsPlayer();
}

int TCreatureStorage::removeCreature(quint32 id)
{
    return int(m_creatures.erase(id));
}

void TCreatureStorage::setPlayerId(quint32 id)
{
    m_playerId = id;
}

std::shared_ptr<TCreature> TCreatureStorage::getPlayer() const
{
    return m_playerId == 0 ? nullptr : getCreature(m_playerId);
}

void TCreatureStorage::setCreatureOnMap(quint32 id)
{
    if (const auto pCreature = getCreature(id))
        pCreature->setOnMap();
}

void TCreatureStorage::clearCreatureOnMap(quint32 id)
{
    if (const auto pCreature = getCreature(id))
        pCreature->clearOnMap();
}

void TCreatureStorage::clearAllCreaturesOnMap()
{
    for (const auto& entry : m_creatures)
        entry.second->clearOnMap();
}

void TCreatureStorage::announcePlayer(const std::shared_ptr<TCreature>& pPlayer)
{
    Q_EMIT playerAdded(pPlayer);
}

}  // namespace marok::creatures
