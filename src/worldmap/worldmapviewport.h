#pragma once

#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapcuboid.h"
#include "shared/geometry/worldmapextent.h"
#include "shared/geometry/worldmapsubfieldcoordinate.h"

#include <QObject>

namespace marok::worldmap {

// The volume of map fields the player's view needs: the visible window of 15 x 11 fields
// around the centre, a margin of kept fields around it and the floors that can be seen.
// Divisions of sub-field values truncate toward zero, remainders keep the sign of the value.
class TWorldMapViewport : public QObject
{
    Q_OBJECT

public:
    static constexpr qint32 VISIBLE_WIDTH = 15;
    static constexpr qint32 VISIBLE_HEIGHT = 11;
    static constexpr qint32 FLOOR_COUNT = 8;
    static constexpr qint32 FIELD_SIZE = 32;

    explicit TWorldMapViewport(QObject* pParent = nullptr);
    ~TWorldMapViewport() override;

    // Moves the volume with the centre; above ground every floor from 0 to 7 is kept, below it
    // two floors up and down, within 8..15.
    virtual void setCenter(const TWorldMapSubfieldCoordinate& center);
    // Centres on the field's north-west corner.
    virtual void setCenterField(const TWorldMapCoordinate& field);
    // The width and height in fields of a view of that many pixels, with the margins; the
    // volume's corner stays until the next centre.
    virtual void setViewSize(quint32 width, quint32 height);
    virtual TWorldMapCuboid getVolume() const;
    virtual TWorldMapCuboid getVisibleWindow() const;
    // The view's top-left corner on the centre's floor, where the camera looks: the centre
    // field then lies in the middle of the visible window.
    virtual TWorldMapSubfieldCoordinate getTopLeftSubfieldCoordinate() const;
    virtual TWorldMapSubfieldCoordinate getCenterSubfieldCoordinate() const { return m_center; }
    virtual TWorldMapCoordinate getCenterField() const;
    virtual qint32 getCenterFloor() const;
    virtual TWorldMapSubfieldCoordinate getCenteredAreaOrigin() const;
    // Fields kept before (left) and after (right) the visible window; resets the volume
    // around the centre without a signal.
    virtual void setHorizontalMargins(qint32 left, qint32 right);
    // Fields kept before (top) and after (bottom) the visible window.
    virtual void setVerticalMargins(qint32 top, qint32 bottom);

Q_SIGNALS:
    void worldMapVolumeChanged();

private:
    void resetVolume();
    // Fields from the volume's edge to the centre column (row): half the inner width (height).
    qint32 halfInnerWidth() const;
    qint32 halfInnerHeight() const;

    qint32 m_marginLeft = 1;
    qint32 m_marginRight = 2;
    qint32 m_marginTop = 1;
    qint32 m_marginBottom = 2;
    TWorldMapCoordinate m_volumeFirst;
    TWorldMapExtent m_volumeExtent{18, 14, FLOOR_COUNT};
    TWorldMapSubfieldCoordinate m_center{256, 192, 4};
};

}  // namespace marok::worldmap
