#include "container/objectcountstorage.h"

namespace marok::container {

TObjectCountStorage::TObjectCountStorage(QObject* pParent)
    : QObject(pParent)
{
}

TObjectCountStorage::~TObjectCountStorage() = default;

}  // namespace marok::container
