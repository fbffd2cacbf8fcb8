#include "container/containerstorage.h"

#include "container/inventorycontainer.h"

namespace marok::container {

TContainerStorage::TContainerStorage(QObject* pParent)
    : QObject(pParent)
    , m_pInventoryContainer(std::make_shared<TInventoryContainer>())
{
}

TContainerStorage::~TContainerStorage() = default;

}  // namespace marok::container
