#include "prey/preyhuntingtaskstorage.h"

namespace marok::prey {

TPreyHuntingTaskStorage::TPreyHuntingTaskStorage(QObject* pParent)
    : QObject(pParent)
{
}

TPreyHuntingTaskStorage::~TPreyHuntingTaskStorage() = default;

}  // namespace marok::prey
