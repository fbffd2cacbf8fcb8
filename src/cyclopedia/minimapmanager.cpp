#include "cyclopedia/minimapmanager.h"

namespace marok::minimap {

TMinimapManager::TMinimapManager(std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStaticDataStorage,
                                 QObject* pParent)
    : QObject(pParent)
    , m_pStaticDataStorage(std::move(pStaticDataStorage))
{
}

TMinimapManager::~TMinimapManager() = default;

}  // namespace marok::minimap
