#include "container/objectappearanceinstanceinfostorage.h"

namespace marok::container {

TObjectAppearanceInstanceInfoStorage::TObjectAppearanceInstanceInfoStorage(QObject* pParent)
    : QObject(pParent)
{
}

TObjectAppearanceInstanceInfoStorage::~TObjectAppearanceInstanceInfoStorage() = default;

}  // namespace marok::container
