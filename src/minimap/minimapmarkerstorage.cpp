#include "minimap/minimapmarkerstorage.h"

namespace marok::minimap {

TMinimapMarkerStorage::TMinimapMarkerStorage(QObject* pParent) : QObject(pParent) {}

TMinimapMarkerStorage::~TMinimapMarkerStorage() = default;

}  // namespace marok::minimap
