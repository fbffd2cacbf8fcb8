#include "container/inventorycontainer.h"

namespace marok::container {

TInventoryContainer::TInventoryContainer(QObject* pParent)
    : QObject(pParent)
{
}

TInventoryContainer::~TInventoryContainer() = default;

}  // namespace marok::container
