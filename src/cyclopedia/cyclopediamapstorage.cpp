#include "cyclopedia/cyclopediamapstorage.h"

namespace marok::cyclopedia {

TCyclopediaMapStorage::TCyclopediaMapStorage(QObject* pParent)
    : QObject(pParent)
{
}

TCyclopediaMapStorage::~TCyclopediaMapStorage() = default;

void TCyclopediaMapStorage::setCyclopediaMapStaticDataStorage(
    std::shared_ptr<TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage)
{
    m_pCyclopediaMapStaticDataStorage = std::move(pCyclopediaMapStaticDataStorage);
}

void TCyclopediaMapStorage::onPlayerCreatureAddedToGameSession(std::weak_ptr<marok::creatures::TCreature> pPlayer)
{
    m_pPlayerCreature = std::move(pPlayer);
}

}  // namespace marok::cyclopedia
