#pragma once

#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapcuboid.h"
#include "shared/geometry/worldmapextent.h"
#include "shared/geometry/worldmapsubfieldcoordinate.h"

#include <QObject>

namespace marok::worldmap {

// The volume of map fields the player's view needs: the visible window of 15 x 11 fields
// around the centre, a margin of kept fields around it and the floors that can be seen.
class TWorldMapViewport : public QObject
{
    Q_OBJECT

public:
    static constexpr qint32 VISIBLE_WIDTH = 15;
    static constexpr qint32 VISIBLE_HEIGHT = 11;
    static constexpr qint32 FLOOR_COUNT = 8;

    explicit TWorldMapViewport(QObject* pParent = nullptr);
    ~TWorldMapViewport() override;

    virtual TWorldMapCuboid getVolume() const;
    virtual TWorldMapSubfieldCoordinate getCenterSubfieldCoordinate() const { return m_Center; }
    // Fields kept before (left) and after (right) the visible window; resets the volume
    // around the centre without a signal.
    virtual void setHorizontalMargins(qint32 left, qint32 right);
    // Fields kept before (top) and after (bottom) the visible window.
    virtual void setVerticalMargins(qint32 top, qint32 bottom);

Q_SIGNALS:
    void worldMapVolumeChanged();

private:
    void resetVolume();

    qint32 m_MarginLeft = 1;
    qint32 m_MarginRight = 2;
    qint32 m_MarginTop = 1;
    qint32 m_MarginBottom = 2;
    TWorldMapCoordinate m_VolumeFirst;
    TWorldMapExtent m_VolumeExtent{18, 14, FLOOR_COUNT};
    TWorldMapSubfieldCoordinate m_Center{256, 192, 4};
};

}  // namespace marok::worldmap
