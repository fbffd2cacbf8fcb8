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
    // Centres the visible window on the field under a subfield position and takes the floors
    // that can be seen from its floor: 0 to 7 above ground, max(8, z - 2) to min(15, z + 2)
    // below. Emits worldMapVolumeChanged when the top-left field or the floor range changed.
    // Allocates nothing: the session calls it every frame.
    virtual void followSubfieldPosition(const TWorldMapSubfieldCoordinate& position);
    // The top-left corner of the visible window in subfields, on the followed floor: the
    // followed position minus 32 times half the visible width and height (integer halves).
    virtual TWorldMapSubfieldCoordinate getTopLeftSubfieldCoordinate() const;
    qint32 getFirstFloor() const { return m_FirstFloor; }
    qint32 getLastFloor() const { return m_LastFloor; }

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
    qint32 m_FirstFloor = 0;
    qint32 m_LastFloor = FLOOR_COUNT - 1;
};

}  // namespace marok::worldmap
