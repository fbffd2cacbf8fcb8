#include "cyclopedia/cyclopediamapstaticdatastorage.h"

namespace marok::cyclopedia {

TCyclopediaMapStaticDataStorage::TCyclopediaMapStaticDataStorage(QObject* pParent)
    : QObject(pParent)
{
}

TCyclopediaMapStaticDataStorage::TCyclopediaMapStaticDataStorage(
    std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage, QObject* pParent)
    : QObject(pParent)
    , m_pMarkerStorage(std::move(pMarkerStorage))
{
}

TCyclopediaMapStaticDataStorage::~TCyclopediaMapStaticDataStorage() = default;

void TCyclopediaMapStaticDataStorage::readMapAssetData(const QByteArray& Data)
{
    m_mapAssetByteCount = Data.size();
}

void TCyclopediaMapStaticDataStorage::onGameClientMainWindowInitialized()
{
    m_mainWindowInitialized = true;
}

void TCyclopediaMapStaticDataStorage::handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction)
{
    Q_EMIT gameActionHandled(pGameAction);
}

}  // namespace marok::cyclopedia
