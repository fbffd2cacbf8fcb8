#include "minimap/minimaptilestorage.h"

namespace marok::minimap {

TMinimapTileStorage::TMinimapTileStorage(QObject* pParent) : QObject(pParent) {}

TMinimapTileStorage::~TMinimapTileStorage() = default;

}  // namespace marok::minimap
