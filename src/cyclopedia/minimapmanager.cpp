#include "cyclopedia/minimapmanager.h"

#include <QMetaType>

namespace marok::minimap {

TMinimapManager::TMinimapManager(std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStaticDataStorage,
                                 QObject* pParent)
    : QObject(pParent)
    , m_pStaticDataStorage(std::move(pStaticDataStorage))
{
    // QML items read the manager back from the root context by this name.
    qRegisterMetaType<TMinimapManager*>("marok::minimap::TMinimapManager*");
}

TMinimapManager::~TMinimapManager() = default;

}  // namespace marok::minimap
