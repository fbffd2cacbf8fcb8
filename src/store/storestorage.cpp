#include "store/storestorage.h"

namespace marok::store {

TStoreStorage::TStoreStorage(QObject* pParent)
    : QObject(pParent)
{
}

TStoreStorage::~TStoreStorage() = default;

}  // namespace marok::store
