#include "container/stashstorage.h"

namespace marok::container {

TStashStorage::TStashStorage(QObject* pParent)
    : QObject(pParent)
{
}

TStashStorage::~TStashStorage() = default;

}  // namespace marok::container
