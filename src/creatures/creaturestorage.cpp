#include "creatures/creaturestorage.h"

namespace marok::creatures {

TCreatureStorage::TCreatureStorage(QObject* pParent)
    : QObject(pParent)
{
}

TCreatureStorage::~TCreatureStorage() = default;

}  // namespace marok::creatures
