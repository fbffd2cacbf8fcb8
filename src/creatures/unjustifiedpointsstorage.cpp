#include "creatures/unjustifiedpointsstorage.h"

namespace marok::creatures {

TUnjustifiedPointsStorage::TUnjustifiedPointsStorage(QObject* pParent)
    : QObject(pParent)
{
}

TUnjustifiedPointsStorage::~TUnjustifiedPointsStorage() = default;

}  // namespace marok::creatures
