#include "creatures/vipstorage.h"

namespace marok::creatures {

TVipStorage::TVipStorage(QObject* pParent)
    : QObject(pParent)
{
}

TVipStorage::~TVipStorage() = default;

}  // namespace marok::creatures
