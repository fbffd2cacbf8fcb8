#include "prey/preystorage.h"

namespace marok::prey {

TPreyStorage::TPreyStorage(QObject* pParent)
    : QObject(pParent)
{
}

TPreyStorage::~TPreyStorage() = default;

}  // namespace marok::prey
