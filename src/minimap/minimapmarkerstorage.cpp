#include "minimap/minimapmarkerstorage.h"

namespace marok::minimap {

TMinimapMarkerStorage::TMinimapMarkerStorage(QObject* pParent)
    : QObject(pParent)
{
}

TMinimapMarkerStorage::~TMinimapMarkerStorage() = default;

void TMinimapMarkerStorage::markMarkersChanged()
{
    m_Modified = true;
    Q_EMIT requestDelayedCallback();
}

void TMinimapMarkerStorage::onDelayedCallback()
{
    if (!m_Modified)
        return;
    m_Modified = false;
    Q_EMIT startSavingMinimapMarkerFileContentToDisk();
}

void TMinimapMarkerStorage::setMarkersFromMinimapMarkerFile()
{
}

}  // namespace marok::minimap
