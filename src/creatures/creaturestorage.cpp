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
    const auto found = m_creatures.find(id);
    return found == m_creatures.end() ? nullptr : found->second;
}

void TCreatureStorage::addCreature(std::shared_ptr<TCreature> pCreature)
{
    if (!pCreature)
        return;
    const quint32 id = pCreature->getId();
    if (id == m_playerId && id != 0)
        pCreature->markAsPlayer();
    m_creatures[id] = std::move(pCreature);
}

void TCreatureStorage::setPlayerId(quint32 id)
{
    m_playerId = id;
}

std::shared_ptr<TCreature> TCreatureStorage::getPlayer() const
{
    return m_playerId == 0 ? nullptr : getCreature(m_playerId);
}

}  // namespace marok::creatures
