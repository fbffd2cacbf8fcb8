#include "imbuing/imbuementdurationsstorage.h"

namespace marok::imbuing {

TImbuementDurationsStorage::TImbuementDurationsStorage(QObject* pParent)
    : QObject(pParent)
{
}

TImbuementDurationsStorage::~TImbuementDurationsStorage() = default;

}  // namespace marok::imbuing
