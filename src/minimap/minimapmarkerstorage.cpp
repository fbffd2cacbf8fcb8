#include "minimap/minimapmarkerstorage.h"

namespace marok::minimap {

TMinimapMarkerStorage::TMinimapMarkerStorage(QObject* pParent)
    : QObject(pParent)
{
}

TMinimapMarkerStorage::~TMinimapMarkerStorage() = default;

void TMinimapMarkerStorage::markMarkersChanged()
{
    m_modified = true;
    Q_EMIT requestDelayedCallback();
}

void TMinimapMarkerStorage::onDelayedCallback()
{
    if (!m_modified)
        return;
    m_modified = false;
    Q_EMIT startSavingMinimapMarkerFileContentToDisk();
}

void TMinimapMarkerStorage::setMarkersFromMinimapMarkerFile() { }

}  // namespace marok::minimap
