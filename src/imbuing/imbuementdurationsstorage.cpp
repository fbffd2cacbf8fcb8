/*
 * Holds the imbued items' durations; each update replaces the whole list, then signals, even if
 * the content is equal.
 */
#include "imbuing/imbuementdurationsstorage.h"

namespace marok::imbuing {

TImbuementDurationsStorage::TImbuementDurationsStorage(QObject* pParent)
    : QObject(pParent)
{
}

TImbuementDurationsStorage::~TImbuementDurationsStorage() = default;

void TImbuementDurationsStorage::setImbuedObjects(std::vector<TImbuedObjectInformation> objects)
{
    m_objects = std::move(objects);
    Q_EMIT imbuedObjectsChanged();
}

}  // namespace marok::imbuing
