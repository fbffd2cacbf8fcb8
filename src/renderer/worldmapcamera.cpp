#include "renderer/worldmapcamera.h"

namespace marok::renderer {

TWorldMapCamera::TWorldMapCamera(QObject* pParent) : QObject(pParent) {}

TWorldMapCamera::~TWorldMapCamera() = default;

void TWorldMapCamera::setTopLeftSubfieldCoordinate(const marok::worldmap::TWorldMapSubfieldCoordinate& coordinate)
{
    if (coordinate == m_TopLeftSubfieldCoordinate)
        return;
    m_TopLeftSubfieldCoordinate = coordinate;
    Q_EMIT cameraViewportChanged();
}

}  // namespace marok::renderer
