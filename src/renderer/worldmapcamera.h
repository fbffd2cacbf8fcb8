#pragma once

#include "shared/geometry/worldmapsubfieldcoordinate.h"

#include <QObject>

namespace marok::renderer {

// Maps between world-map pixels and the pixels of a view; the view shows the world from its
// top-left subfield coordinate on.
class TWorldMapCamera : public QObject
{
    Q_OBJECT

public:
    explicit TWorldMapCamera(QObject* pParent = nullptr);
    ~TWorldMapCamera() override;

    virtual marok::worldmap::TWorldMapSubfieldCoordinate getTopLeftSubfieldCoordinate() const
    {
        return m_TopLeftSubfieldCoordinate;
    }
    // Moving the camera announces a changed viewport; setting the same position again does not.
    virtual void setTopLeftSubfieldCoordinate(const marok::worldmap::TWorldMapSubfieldCoordinate& coordinate);

Q_SIGNALS:
    void cameraViewportChanged();

private:
    marok::worldmap::TWorldMapSubfieldCoordinate m_TopLeftSubfieldCoordinate;
};

}  // namespace marok::renderer
